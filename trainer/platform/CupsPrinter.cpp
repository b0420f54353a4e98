#include "CupsPrinter.h"

#include <QFile>

#include <cups/cups.h>

using namespace Qt::StringLiterals;

namespace fingrel {

namespace {

// The destinations CUPS knows, freed when this goes.
class Destinations {
public:
    Destinations() { count_ = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests_); }
    ~Destinations() { cupsFreeDests(count_, dests_); }
    Destinations(const Destinations&) = delete;
    Destinations& operator=(const Destinations&) = delete;

    // The default destination, else the first one; null when there is none.
    cups_dest_t* chosen() const {
        if (count_ <= 0)
            return nullptr;
        if (cups_dest_t* byDefault = cupsGetDest(nullptr, nullptr, count_, dests_))
            return byDefault;
        return &dests_[0];
    }

private:
    int count_ = 0;
    cups_dest_t* dests_ = nullptr;
};

QString option(const cups_dest_t* dest, const char* name) {
    return QString::fromUtf8(cupsGetOption(name, dest->num_options, dest->options));
}

// IPP's printer-state value of a stopped printer.
constexpr auto kPrinterStopped = "5";

} // namespace

CupsSubmission submitPdfToCups(const QString& pdfPath, const QString& title, const QString& media) {
    CupsSubmission result;
    const Destinations dests;
    const cups_dest_t* dest = dests.chosen();
    if (!dest) {
        result.reason = u"no print queue"_s;
        return result;
    }
    result.queue = QString::fromUtf8(dest->name);
    if (option(dest, "printer-is-accepting-jobs") == u"false"_s) {
        result.reason = u"the queue does not accept jobs"_s;
        return result;
    }
    // A stopped queue would take the job and keep it until someone starts the
    // queue again: the student would wait at the printer for nothing.
    if (option(dest, "printer-state") == QLatin1StringView(kPrinterStopped)) {
        result.reason = u"the queue is stopped"_s;
        return result;
    }

    cups_option_t* options = nullptr;
    int optionCount = 0;
    optionCount = cupsAddOption("media", media.toUtf8().constData(), optionCount, &options);
    const QByteArray file = QFile::encodeName(pdfPath);
    const QByteArray name = dest->name;
    const int job = cupsPrintFile2(CUPS_HTTP_DEFAULT, name.constData(), file.constData(), title.toUtf8().constData(),
                                   optionCount, options);
    cupsFreeOptions(optionCount, options);
    if (job <= 0) {
        result.reason = QString::fromUtf8(cupsLastErrorString());
        return result;
    }
    result.accepted = true;
    result.jobId = job;
    return result;
}

} // namespace fingrel
