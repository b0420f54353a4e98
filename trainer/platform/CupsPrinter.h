#pragma once

// Hands a finished page to the CUPS print system in a way that tells whether a
// queue took it: a queue that rejects jobs, is stopped or is missing makes the
// submission fail here, so the caller can keep the page some other way.

#include <QString>

namespace fingrel {

// Opened the first time a page goes to the print system, not at start-up.
inline constexpr const char* kCupsLibrary = "libcups.so.2";

struct CupsSubmission {
    bool accepted = false;
    QString queue;  // the queue asked; empty when there is none
    int jobId = 0;  // CUPS's job number once accepted
    QString reason; // why it was not accepted
};

// Sends a PDF file to the default queue (the user's or the server's default,
// else the first queue there is), asking for `media` paper ("A5").
// Accepted only when the queue took the job; a queue that does not accept
// jobs or is stopped is not asked at all.
CupsSubmission submitPdfToCups(const QString& pdfPath, const QString& title, const QString& media);

} // namespace fingrel
