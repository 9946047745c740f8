// String lists' texts: the first byte chooses comma text, delimited text (delimiter
// and quote from the next two bytes) or a loaded file (with or without a byte-order
// mark). What a list writes as its text must read back to the same items.
#include <vector>

#include "fuzz/FuzzTarget.h"
#include "platform/rtl/text/StringList.h"
#include "platform/rtl/files/Streams.h"

namespace {

std::vector<std::string> Items(const plat::TStrings& list)
{
    std::vector<std::string> items;
    for (int i = 0; i < list.Count(); ++i)
        items.push_back(list.Strings(i));
    return items;
}

}  // namespace

void fuzz::FuzzOne(std::string_view input)
{
    if (input.size() < 3)
        return;
    const std::string text(input.substr(3));
    plat::TStringList list;
    switch (static_cast<unsigned char>(input[0]) % 3) {
    case 0: {
        list.SetCommaText(text);
        plat::TStringList back;
        back.SetCommaText(list.CommaText());
        Check(Items(back) == Items(list), "comma text reads back to the same items");
        break;
    }
    case 1: {
        list.SetDelimiter(input[1]);
        list.SetQuoteChar(input[2]);
        list.SetDelimitedText(text);
        (void)list.DelimitedText();
        break;
    }
    default: {
        plat::TMemoryStream stream;
        stream.WriteBuffer(text.data(), static_cast<std::int64_t>(text.size()));
        stream.SetPosition(0);
        list.LoadFromStream(stream);
        break;
    }
    }
}
