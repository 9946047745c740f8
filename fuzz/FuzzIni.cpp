// Ini files: every section and key read, then one value written back, which rewrites
// the file around what was read.
#include "fuzz/FuzzTarget.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/text/StringList.h"

void fuzz::FuzzOne(std::string_view input)
{
    const plat::TIniFile ini(WriteScratchFile("Torvane.ini", input));
    plat::TStringList sections;
    ini.ReadSections(sections);
    for (int s = 0; s < sections.Count(); ++s) {
        plat::TStringList keys;
        ini.ReadSection(sections.Strings(s), keys);
        for (int k = 0; k < keys.Count(); ++k) {
            (void)ini.ReadString(sections.Strings(s), keys.Strings(k), "");
            (void)ini.ReadInteger(sections.Strings(s), keys.Strings(k), 0);
        }
    }
    plat::TIniFile writable(ini.FileName());
    writable.WriteString("Torvane", "Ultimo", "1");
    Check(writable.ReadString("Torvane", "Ultimo", "") == "1", "a written value reads back");
}
