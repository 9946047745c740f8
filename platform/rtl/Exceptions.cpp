#include "platform/rtl/Exceptions.h"

namespace plat {

void Abort() { throw EAbort("Operação cancelada."); }

}  // namespace plat
