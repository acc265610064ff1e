/*
 * Collects the report in memory and writes it out in one piece on Save, replacing the file's
 * former content.
 */
#include "report_writer.h"

#include <fstream>
#include <stdexcept>

void CReportWriter::Error(const std::string& message) {
    Line(kErrorMarker);
    Line(message);
}

void CReportWriter::Save(const std::filesystem::path& file) const {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Flushing here brings a late write failure, such as a full disk, into the check.
    if (!out || !out.write(text.data(), static_cast<std::streamsize>(text.size())).flush())
        throw std::runtime_error("cannot write " + file.string());
}
