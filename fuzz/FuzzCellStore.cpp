// The grid's cell-store stream ("Data"): read into a store; what was read must write
// out and read back to the same bytes.
#include "fuzz/FuzzTarget.h"
#include "grid/support/store/CellStore.h"
#include "platform/rtl/files/Streams.h"

void fuzz::FuzzOne(std::string_view input)
{
    grid::Tts2DStorage store(4, 4);
    plat::TMemoryStream stream;
    stream.WriteBuffer(input.data(), static_cast<std::int64_t>(input.size()));
    stream.SetPosition(0);
    store.LoadFromStream(stream);

    plat::TMemoryStream saved;
    store.SaveToStream(saved);
    grid::Tts2DStorage copy(4, 4);
    saved.SetPosition(0);
    copy.LoadFromStream(saved);
    plat::TMemoryStream again;
    copy.SaveToStream(again);
    Check(again.Bytes() == saved.Bytes(), "a saved store reads back to the same bytes");
}
