#pragma once

// The file the house report is written to and the report display reads back: by default
// "domvikReport.tmp" in the DOE-2 directory, truncated by every report and never deleted.
//     if (theReportFile.Open({})) { theReportFile.Write("House Data\n"); theReportFile.Close(); }

#include <cstdio>
#include <memory>
#include <string>

class CReportFile {
public:
    // Opens the file for writing, truncating it; an empty path stands for the default report
    // file. The path is kept whether or not the file opens. False when it did not open (errno
    // tells why). Callers close before they open again.
    bool Open(const std::string& path);
    // Writes the text as it stands (no character of it is interpreted); nothing when no file is
    // open.
    void Write(const std::string& text);
    // Closes the file when one is open. False when a write or the close failed (errno tells
    // why): the file does not hold the whole text.
    bool Close();
    std::string GetPath() const { return path; }

private:
    struct Closer {
        void operator()(std::FILE* stream) const { std::fclose(stream); }
    };
    std::unique_ptr<std::FILE, Closer> file;
    bool writeFailed = false;
    std::string path;
};

// The one report file of the program.
extern CReportFile theReportFile;
