#include "platform/rtl/Exceptions.h"

namespace plat {

void Abort() { throw EAbort("Operation aborted"); }

}  // namespace plat
