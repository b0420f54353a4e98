# Compile options shared by every target of the project. This is build
# configuration only: the two programs share no code.
add_library(project_options INTERFACE)
target_compile_features(project_options INTERFACE cxx_std_20)
target_compile_options(project_options INTERFACE -Wall -Wextra -Wpedantic)
# Qt 6.4 (Debian 12) is the oldest Qt the programs build with: what it has
# is all they use, so what a newer Qt deprecated after it (often for a
# replacement that 6.4 lacks, such as QDateTime's QTimeZone::UTC) is no
# warning here.
target_compile_definitions(project_options INTERFACE
  QT_NO_CAST_FROM_ASCII
  QT_DISABLE_DEPRECATED_BEFORE=0x060400
  QT_WARN_DEPRECATED_UP_TO=0x060400)
if(FINGREL_WERROR)
  target_compile_options(project_options INTERFACE -Werror)
endif()
if(FINGREL_SANITIZE)
  target_compile_options(project_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(project_options INTERFACE -fsanitize=address,undefined)
  target_compile_definitions(project_options INTERFACE _GLIBCXX_ASSERTIONS QT_FORCE_ASSERTS)
endif()
