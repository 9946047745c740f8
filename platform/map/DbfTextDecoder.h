#pragma once
// Turns the bytes of a DBF text field into UTF-8. The code page comes from the
// shapefile's .cpg file or the DBF header's language byte, as shapelib reports
// it ("UTF-8", "1252", "ISO-8859-1", "LDID/87", ...); unknown code pages read as Latin-1.
#include <string>

namespace plat {

class DbfTextDecoder {
public:
    // codePage as DBFGetCodePage gives it; empty when the file names none.
    explicit DbfTextDecoder(const std::string& codePage);

    std::string Decode(const std::string& bytes) const;
    // The encoding actually used, for messages and tests.
    const std::string& EncodingName() const { return encoding_; }

private:
    std::string encoding_;
};

// The Qt/ICU encoding name for a code page text; "ISO-8859-1" when unknown.
std::string EncodingForCodePage(const std::string& codePage);

}  // namespace plat
