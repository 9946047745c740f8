#pragma once
// A stream of published properties as a component writes them, ending in the given
// integer for one property: the outside bytes a reader must check before a setter
// takes them. Before it, optionally, a text property.
#include <cstdint>
#include <string>

#include "platform/rtl/files/Streams.h"
#include "platform/rtl/objects/Filer.h"

namespace test {

inline void WriteIntegerProperties(plat::TMemoryStream& stream, const std::string& property, std::int64_t value,
                                   const std::string& textProperty = {}, const std::string& text = {})
{
    plat::TWriter writer(stream);
    if (!textProperty.empty()) {
        writer.WritePropName(textProperty);
        writer.WriteString(text);
    }
    writer.WritePropName(property);
    writer.WriteInteger(value);
    const std::uint16_t endOfProperties = 0;
    stream.WriteBuffer(&endOfProperties, sizeof endOfProperties);
    stream.SetPosition(0);
}

// A value a stream gives one property, and whether the reader must refuse it.
struct StreamValueCase {
    const char* property;
    std::int64_t value;
    bool refused;
};

// The reader's answer to a value a property cannot take from a stream.
inline std::string RefusalOf(const std::string& property, std::int64_t value)
{
    return "Valor inválido da propriedade " + property + ": " + std::to_string(value);
}

}  // namespace test
