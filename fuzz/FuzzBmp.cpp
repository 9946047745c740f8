// Bitmap files, as pictures and the picture fields of the database carry them.
#include "fuzz/FuzzTarget.h"
#include "platform/rtl/files/Streams.h"
#include "platform/ui/graphics/Bitmap.h"

void fuzz::FuzzOne(std::string_view input)
{
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data(), static_cast<std::int64_t>(input.size()));
    stream.SetPosition(0);
    plat::TBitmap bitmap;
    bitmap.LoadFromStream(stream);
    plat::TMemoryStream saved;
    bitmap.SaveToStream(saved);
}
