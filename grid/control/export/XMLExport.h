#pragma once
// The settings of a grid's XML data packet: the prolog's version, encoding and
// standalone answer, and the packet's version.
#include <string>

#include "platform/rtl/objects/Component.h"

namespace plat {
class TPropTable;
}

namespace grid {

class TosXMLExport : public plat::TPersistent {
public:
    // Empty: the prolog names no encoding, so a reader takes the file as the
    // UTF-8 it is written in.
    const std::string& Encoding() const { return encoding_; }
    void SetEncoding(const std::string& value) { encoding_ = value; }
    const std::string& Version() const { return version_; }
    void SetVersion(const std::string& value) { version_ = value; }
    // Empty: the DATAPACKET element carries no version.
    const std::string& DataPacketVersion() const { return dataPacketVersion_; }
    void SetDataPacketVersion(const std::string& value) { dataPacketVersion_ = value; }
    bool StandAlone() const { return standAlone_; }
    void SetStandAlone(bool value) { standAlone_ = value; }

    // Copies the four settings of another TosXMLExport; anything else is refused.
    void Assign(const plat::TPersistent* source) override;

    static const plat::TPropTable& ClassProps();
    const plat::TPropTable* PublishedProps() const override { return &ClassProps(); }

private:
    std::string encoding_;
    std::string version_ = "1.0";
    std::string dataPacketVersion_ = "2.0";
    bool standAlone_ = true;
};

}  // namespace grid
