#include "platform/rtl/files/IniFile.h"

#include <optional>

#include "platform/rtl/text/StringList.h"
#include "platform/rtl/text/SysUtils.h"

namespace plat {

namespace {

// The file's lines with the lookups every operation needs. Lines that are neither
// headings nor keys (comments, blanks) are kept as they are.
class IniLines {
public:
    explicit IniLines(const std::string& fileName)
    {
        if (FileExists(fileName))
            lines_.LoadFromFile(fileName);
    }

    void Save(const std::string& fileName) const
    {
        // The list saves whole or not at all, so a failed write never leaves half a file.
        try {
            lines_.SaveToFile(fileName);
        } catch (const Exception& e) {
            throw EIniFileException("Não foi possível gravar em " + fileName + ": " + e.Message());
        }
    }

    static std::optional<std::string> SectionName(const std::string& line)
    {
        const std::string t = Trim(line);
        const auto close = t.rfind(']');
        if (t.empty() || t[0] != '[' || close == std::string::npos)
            return std::nullopt;
        return Trim(t.substr(1, close - 1));
    }

    // The key of a "key=value" line; nothing for comments and other lines.
    static std::optional<std::string> KeyName(const std::string& line)
    {
        const std::string t = TrimLeft(line);
        const auto eq = t.find('=');
        if (t.empty() || t[0] == ';' || t[0] == '[' || eq == std::string::npos)
            return std::nullopt;
        return Trim(t.substr(0, eq));
    }

    static std::string ValueOf(const std::string& line) { return Trim(line.substr(line.find('=') + 1)); }

    int Count() const { return lines_.Count(); }
    std::string Line(int index) const { return lines_.Get(index); }

    // Index of the section's heading, -1 when absent.
    int FindSection(const std::string& section) const
    {
        for (int i = 0; i < Count(); ++i) {
            const auto name = SectionName(Line(i));
            if (name && AnsiCompareText(*name, Trim(section)) == 0)
                return i;
        }
        return -1;
    }

    // One past the section's last line.
    int SectionEnd(int heading) const
    {
        int i = heading + 1;
        while (i < Count() && !SectionName(Line(i)))
            ++i;
        return i;
    }

    int FindKey(const std::string& section, const std::string& key) const
    {
        const int heading = FindSection(section);
        if (heading < 0)
            return -1;
        const int end = SectionEnd(heading);
        for (int i = heading + 1; i < end; ++i) {
            const auto name = KeyName(Line(i));
            if (name && AnsiCompareText(*name, Trim(key)) == 0)
                return i;
        }
        return -1;
    }

    void Set(const std::string& section, const std::string& key, const std::string& value)
    {
        const std::string line = Trim(key) + "=" + value;
        const int found = FindKey(section, key);
        if (found >= 0) {
            lines_.Put(found, line);
            return;
        }
        int heading = FindSection(section);
        if (heading < 0) {
            heading = lines_.Add("[" + Trim(section) + "]");
        }
        // After the section's last non-blank line, so a blank line that separates
        // it from the next section stays where it is.
        int at = SectionEnd(heading);
        while (at > heading + 1 && Trim(Line(at - 1)).empty())
            --at;
        lines_.Insert(at, line);
    }

    void Delete(int index) { lines_.Delete(index); }

private:
    TStringList lines_;
};

bool HasLineBreak(const std::string& s)
{
    return s.find_first_of("\r\n") != std::string::npos;
}

void CheckWritable(const std::string& section, const std::string& key, const std::string& value)
{
    const std::string s = Trim(section);
    const std::string k = Trim(key);
    if (s.empty() || HasLineBreak(s) || s.find(']') != std::string::npos)
        throw EIniFileException("Nome de seção inválido: \"" + section + "\".");
    if (k.empty() || HasLineBreak(k) || k.find('=') != std::string::npos || k[0] == ';' || k[0] == '[')
        throw EIniFileException("Nome de chave inválido: \"" + key + "\".");
    if (HasLineBreak(value))
        throw EIniFileException("Um valor não pode ter quebra de linha (chave \"" + key + "\").");
}

}  // namespace

TIniFile::TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

std::string TIniFile::ReadString(const std::string& section, const std::string& key, const std::string& def) const
{
    const IniLines lines(fileName_);
    const int index = lines.FindKey(section, key);
    return index < 0 ? def : IniLines::ValueOf(lines.Line(index));
}

int TIniFile::ReadInteger(const std::string& section, const std::string& key, int def) const
{
    const IniLines lines(fileName_);
    const int index = lines.FindKey(section, key);
    return index < 0 ? def : StrToIntDef(IniLines::ValueOf(lines.Line(index)), def);
}

bool TIniFile::ReadBool(const std::string& section, const std::string& key, bool def) const
{
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

void TIniFile::WriteString(const std::string& section, const std::string& key, const std::string& value)
{
    CheckWritable(section, key, value);
    IniLines lines(fileName_);
    lines.Set(section, key, value);
    lines.Save(fileName_);
}

void TIniFile::WriteInteger(const std::string& section, const std::string& key, int value)
{
    WriteString(section, key, IntToStr(value));
}

void TIniFile::WriteBool(const std::string& section, const std::string& key, bool value)
{
    WriteString(section, key, value ? "1" : "0");
}

void TIniFile::ReadSection(const std::string& section, TStrings& keys) const
{
    keys.Clear();
    const IniLines lines(fileName_);
    const int heading = lines.FindSection(section);
    if (heading < 0)
        return;
    const int end = lines.SectionEnd(heading);
    for (int i = heading + 1; i < end; ++i)
        if (const auto name = IniLines::KeyName(lines.Line(i)))
            keys.Add(*name);
}

void TIniFile::ReadSections(TStrings& sections) const
{
    sections.Clear();
    const IniLines lines(fileName_);
    for (int i = 0; i < lines.Count(); ++i)
        if (const auto name = IniLines::SectionName(lines.Line(i)))
            sections.Add(*name);
}

void TIniFile::EraseSection(const std::string& section)
{
    IniLines lines(fileName_);
    const int heading = lines.FindSection(section);
    if (heading < 0)
        return;
    for (int i = lines.SectionEnd(heading) - 1; i >= heading; --i)
        lines.Delete(i);
    lines.Save(fileName_);
}

void TIniFile::DeleteKey(const std::string& section, const std::string& key)
{
    IniLines lines(fileName_);
    const int index = lines.FindKey(section, key);
    if (index < 0)
        return;
    lines.Delete(index);
    lines.Save(fileName_);
}

bool TIniFile::SectionExists(const std::string& section) const
{
    TStringList keys;
    ReadSection(section, keys);
    return keys.Count() > 0;
}

bool TIniFile::ValueExists(const std::string& section, const std::string& key) const
{
    return IniLines(fileName_).FindKey(section, key) >= 0;
}

}  // namespace plat
