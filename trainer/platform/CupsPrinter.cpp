#include "platform/CupsPrinter.h"

#include "platform/LateLibrary.h"

#include <QFile>

#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// The functions taken from the library, which is opened the first time a page
// is printed; the headers give only their types. The library and what it
// brings in (TLS, Kerberos, service discovery) would otherwise be loaded and
// kept by every start, most of which print nothing.
struct CupsApi {
    decltype(&cupsGetDests2) getDests = nullptr;
    decltype(&cupsFreeDests) freeDests = nullptr;
    decltype(&cupsGetDest) getDest = nullptr;
    decltype(&cupsGetOption) getOption = nullptr;
    decltype(&cupsAddOption) addOption = nullptr;
    decltype(&cupsFreeOptions) freeOptions = nullptr;
    decltype(&cupsPrintFile2) printFile = nullptr;
    decltype(&cupsLastErrorString) lastErrorString = nullptr;
};

const CupsApi* openApi(QString& error) {
    static CupsApi api;
    static QString failure;
    static const bool loaded = [] {
        LateLibrary library = LateLibrary::open(kCupsLibrary);
        const bool complete =
            library.take(api.getDests, "cupsGetDests2") && library.take(api.freeDests, "cupsFreeDests") &&
            library.take(api.getDest, "cupsGetDest") && library.take(api.getOption, "cupsGetOption") &&
            library.take(api.addOption, "cupsAddOption") &&
            library.take(api.freeOptions, "cupsFreeOptions") &&
            library.take(api.printFile, "cupsPrintFile2") &&
            library.take(api.lastErrorString, "cupsLastErrorString");
        failure = QString::fromStdString(library.error);
        return complete;
    }();
    if (!loaded) {
        error = failure;
        return nullptr;
    }
    return &api;
}

// The destinations CUPS knows, freed when this goes.
class Destinations {
public:
    explicit Destinations(const CupsApi& api) : api_(api) {
        count_ = api_.getDests(CUPS_HTTP_DEFAULT, &dests_);
    }
    ~Destinations() { api_.freeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    // The default destination, else the first one; null when there is none.
    cups_dest_t* chosen() const {
        if (count_ <= 0)
            return nullptr;
        if (cups_dest_t* byDefault = api_.getDest(nullptr, nullptr, count_, dests_))
            return byDefault;
        return &dests_[0];
    }

    QString option(const cups_dest_t* dest, const char* name) const {
        return QString::fromUtf8(api_.getOption(name, dest->num_options, dest->options));
    }

private:
    const CupsApi& api_;
    int count_ = 0;
    cups_dest_t* dests_ = nullptr;
};

// IPP's printer-state value of a stopped printer.
constexpr auto kPrinterStopped = "5";

} // namespace

CupsSubmission submitPdfToCups(const QString& pdfPath, const QString& title, const QString& media) {
    CupsSubmission result;
    const CupsApi* api = openApi(result.reason);
    if (!api)
        return result;
    const Destinations dests(*api);
    const cups_dest_t* dest = dests.chosen();
    if (!dest) {
        result.reason = u"no print queue"_s;
        return result;
    }
    result.queue = QString::fromUtf8(dest->name);
    if (dests.option(dest, "printer-is-accepting-jobs") == u"false"_s) {
        result.reason = u"the queue does not accept jobs"_s;
        return result;
    }
    // A stopped queue would take the job and keep it until someone starts the
    // queue again: the student would wait at the printer for nothing.
    if (dests.option(dest, "printer-state") == QLatin1StringView(kPrinterStopped)) {
        result.reason = u"the queue is stopped"_s;
        return result;
    }

    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = api->addOption("media", media.toUtf8().constData(), optionCount, &options);
    const QByteArray file = QFile::encodeName(pdfPath);
    const QByteArray name = dest->name;
    const int job = api->printFile(CUPS_HTTP_DEFAULT, name.constData(), file.constData(),
                                   title.toUtf8().constData(), optionCount, options);
    api->freeOptions(optionCount, options);
    if (job <= 0) {
        result.reason = QString::fromUtf8(api->lastErrorString());
        return result;
    }
    result.accepted = true;
    result.jobId = job;
    return result;
}

} // namespace fingrel
