// Ignoring the signal is inherited by the programs a process starts (exec keeps an
// ignored disposition), which is what a person who set the limit for a shell expects
// of the tools run from it too.
#include "platform/rtl/files/FileSizeSignal.h"

#include <csignal>

namespace plat {

void IgnoreFileSizeSignal()
{
    std::signal(SIGXFSZ, SIG_IGN);
}

}  // namespace plat
