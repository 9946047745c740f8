#pragma once
// The class library's ini file: a UTF-8 text file of "[Section]" headings and
// "Key=Value" lines. Every call reads the file as it stands and every write goes
// to disk at once, so two objects over the same file see each other's changes.
// Section and key names compare without regard to case; blanks around names and
// values are not part of them. The file is created by the first write; its folder
// must exist. Where the file lives is the caller's business.
#include <string>

#include "platform/rtl/objects/Component.h"
#include "platform/rtl/Exceptions.h"

namespace plat {

class TStrings;

// A write that cannot reach the file, or a name or value the file format cannot hold.
class EIniFileException : public Exception {
public:
    explicit EIniFileException(const std::string& message) : Exception(message) {}
};

class TIniFile : public TObject {
public:
    explicit TIniFile(std::string fileName);

    const std::string& FileName() const { return fileName_; }

    // The default when the key is absent; a key present with an empty value reads "".
    std::string ReadString(const std::string& section, const std::string& key, const std::string& def) const;
    // The default when the key is absent or its value is not an integer.
    int ReadInteger(const std::string& section, const std::string& key, int def) const;
    // Any integer other than 0 is true.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, int value);
    void WriteBool(const std::string& section, const std::string& key, bool value);  // "1" or "0"

    // The keys of a section in file order / the sections of the file in file order.
    void ReadSection(const std::string& section, TStrings& keys) const;
    void ReadSections(TStrings& sections) const;

    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);
    // A section exists while it holds at least one key.
    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;

private:
    std::string fileName_;
};

}  // namespace plat
