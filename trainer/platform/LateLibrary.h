#pragma once

// A shared library opened with dlopen when it is first needed rather than
// linked, so a start-up that never needs it neither loads it nor pays for
// the libraries it brings in. Opened once and kept to the end of the process.

#include <dlfcn.h>

#include <string>
#include <type_traits>

namespace fingrel {

struct LateLibrary {
    const char* name = "";
    void* handle = nullptr;
    std::string error; // why it could not be opened, or which function it lacks

    // Opens `name`, or says why it could not.
    static LateLibrary open(const char* name) {
        LateLibrary library;
        library.name = name;
        library.handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (!library.handle) {
            const char* why = dlerror();
            library.error = why ? why : std::string("cannot open ") + name;
        }
        return library;
    }

    // Sets `fn` to the library's function `symbol` (searched in the libraries
    // it brings in too); false, with `error` set, when there is none.
    template <typename Fn> bool take(Fn& fn, const char* symbol) {
        static_assert(std::is_pointer_v<Fn>);
        fn = handle ? reinterpret_cast<Fn>(dlsym(handle, symbol)) : nullptr;
        if (!fn && error.empty())
            error = std::string(name) + " lacks " + symbol;
        return fn != nullptr;
    }
};

} // namespace fingrel
