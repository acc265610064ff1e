/*
 * Writes text through one C stream. A short write is only remembered, and Close reports it, so
 * callers learn there whether the text is complete.
 */
#include "house/report_file.h"

#include "app/domvik_app.h"

CReportFile theReportFile;

bool CReportFile::Open(const std::string& path) {
    this->path = path.empty() ? theApp.GetDOE2Directory() + "domvikReport.tmp" : path;
    writeFailed = false;
    file.reset(std::fopen(this->path.c_str(), "w"));
    return file != nullptr;
}

void CReportFile::Write(const std::string& text) {
    if (file && std::fwrite(text.data(), 1, text.size(), file.get()) != text.size())
        writeFailed = true;
}

bool CReportFile::Close() {
    if (!file)
        return true;
    // release() gives up ownership first, so the Closer cannot close the stream a second time.
    const bool closed = std::fclose(file.release()) == 0;
    return closed && !writeFailed;
}
