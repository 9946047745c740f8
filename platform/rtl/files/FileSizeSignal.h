#pragma once
// A write past the process's file-size limit (ulimit -f) makes the kernel send SIGXFSZ,
// whose default action ends the program on the spot: the save in progress can neither
// report the failure nor remove its temporary file. Ignored, the write fails with EFBIG
// instead, like a write onto a full disk, and takes the savers' checked path.

namespace plat {

// Every program of the system calls this first thing in main.
void IgnoreFileSizeSignal();

}  // namespace plat
