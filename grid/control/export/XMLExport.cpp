#include "grid/control/export/XMLExport.h"

#include "platform/rtl/objects/PropInfo.h"

namespace grid {

void TosXMLExport::Assign(const plat::TPersistent* source)
{
    const auto* other = dynamic_cast<const TosXMLExport*>(source);
    if (other == nullptr) {
        plat::TPersistent::Assign(source);
        return;
    }
    encoding_ = other->encoding_;
    version_ = other->version_;
    dataPacketVersion_ = other->dataPacketVersion_;
    standAlone_ = other->standAlone_;
}

const plat::TPropTable& TosXMLExport::ClassProps()
{
    using C = TosXMLExport;
    static const plat::TPropTable table(
        "TosXMLExport", nullptr,
        {plat::StringProp<C>("Encoding", &C::Encoding, &C::SetEncoding, std::string()),
         plat::StringProp<C>("Version", &C::Version, &C::SetVersion, std::string("1.0")),
         plat::StringProp<C>("DataPacketVersion", &C::DataPacketVersion, &C::SetDataPacketVersion,
                             std::string("2.0")),
         plat::BoolProp<C>("StandAlone", &C::StandAlone, &C::SetStandAlone, true)});
    return table;
}

}  // namespace grid
