#include "platform/map/DbfTextDecoder.h"

#include <algorithm>
#include <cctype>
#include <map>

#include <QStringDecoder>

#include "platform/rtl/text/SysUtils.h"
#include "platform/rtl/text/Utf8.h"

namespace plat {

namespace {

const char* const kLatin1 = "ISO-8859-1";

// DBF language driver ids of the code pages that shapefiles of this region carry.
std::string EncodingForLanguageDriver(int id) {
    static const std::map<int, std::string> kDrivers = {
        {0x01, "IBM437"}, {0x02, "IBM850"}, {0x03, "windows-1252"}, {0x57, "windows-1252"},
        {0x58, "windows-1252"}, {0x59, "windows-1252"}, {0x64, "IBM852"}, {0x65, "IBM866"},
        {0xC8, "windows-1250"}, {0xC9, "windows-1251"}};
    const auto it = kDrivers.find(id);
    return it == kDrivers.end() ? kLatin1 : it->second;
}

bool AllDigits(const std::string& s) {
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

}  // namespace

std::string EncodingForCodePage(const std::string& codePage) {
    std::string cp = UpperCase(Trim(codePage));
    if (cp.empty()) return kLatin1;
    if (cp.rfind("LDID/", 0) == 0) return EncodingForLanguageDriver(StrToIntDef(cp.substr(5), 0));
    if (cp.rfind("ANSI ", 0) == 0) cp = cp.substr(5);
    if (cp.rfind("CP", 0) == 0 && AllDigits(cp.substr(2))) cp = cp.substr(2);
    if (AllDigits(cp)) {
        if (cp.size() == 4 && cp.rfind("125", 0) == 0) return "windows-" + cp;
        if (cp.rfind("8859", 0) == 0 && cp.size() > 4) return "ISO-8859-" + cp.substr(4);
        return "IBM" + cp;
    }
    if (cp == "UTF8" || cp == "UTF-8") return "UTF-8";
    if (cp == "LATIN1" || cp == "8859_1" || cp == "ISO8859-1" || cp == "ISO-8859-1") return kLatin1;
    const QStringDecoder probe(cp.c_str());
    return probe.isValid() ? cp : kLatin1;
}

DbfTextDecoder::DbfTextDecoder(const std::string& codePage) : encoding_(EncodingForCodePage(codePage)) {
    if (!QStringDecoder(encoding_.c_str()).isValid()) encoding_ = kLatin1;
}

std::string DbfTextDecoder::Decode(const std::string& bytes) const {
    const bool plainAscii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80u) == 0; });
    if (plainAscii) return bytes;
    if (encoding_ == kLatin1) return Latin1ToUtf8(bytes);
    QStringDecoder decoder(encoding_.c_str());
    const QString text = decoder.decode(QByteArrayView(bytes.data(), static_cast<qsizetype>(bytes.size())));
    return text.toStdString();
}

}  // namespace plat
