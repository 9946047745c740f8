#pragma once
// Saving a file whole or not at all. The bytes go to a temporary file beside the
// target; only when every write, the flush, the sync and the close succeeded is it
// renamed over the target, so a full disk or a file-size limit raises an error and
// leaves the previous file as it was. Every saver of the system writes through here.
#include <exception>
#include <functional>
#include <string>

#include "platform/rtl/files/Streams.h"

namespace plat {

class TSaveFileStream : public TFileStream {
public:
    // EFCreateError when the temporary file cannot be made beside fileName. A target
    // that exists and is not a regular file (a device, a pipe) cannot be replaced by a
    // rename and is written in place, its writes and close still checked.
    explicit TSaveFileStream(const std::string& fileName);
    // Without Commit, the temporary file is removed and the target left untouched.
    ~TSaveFileStream() override;

    // Closes the written file and puts it in the target's place; EWriteError (the
    // temporary file removed) when any of it failed.
    void Commit();

private:
    struct Opened;
    static Opened Open(const std::string& fileName);
    TSaveFileStream(const std::string& fileName, Opened opened);

    std::string target_;
    std::string temp_;  // empty when writing in place
    bool committed_ = false;
};

// Runs write on a TSaveFileStream for fileName and commits it.
void SaveFile(const std::string& fileName, const std::function<void(TStream&)>& write);

// The reason a failed save gives after the file's name ("File too large"), as the system
// words it, for a message of the program's own; the whole text when it names no file.
std::string SaveErrorReason(const std::exception& error);

}  // namespace plat
