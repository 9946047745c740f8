#include "grid/db/strategy/BkmPos.h"

#include "platform/data/dataset/DataSet.h"

namespace grid {

TtsBkmPos tsMakeBkmPos(const std::string& bookmark)
{
    return TtsBkmPos{bookmark, TtsBkmPos::RecordAt};
}

TtsBkmPos tsBkmPosBeforeFirst()
{
    return TtsBkmPos{std::string(), TtsBkmPos::BeforeFirst};
}

TtsBkmPos tsBkmPosAfterLast()
{
    return TtsBkmPos{std::string(), TtsBkmPos::AfterLast};
}

int tsCompareBookmarks(const plat::TDataSet* dataSet, const std::string& a, const std::string& b,
                       TtsBookmarkCompareType compareType)
{
    if (a == b)
        return 0;
    if (compareType == bctDefault) {
        if (a.empty())
            return -1;
        if (b.empty())
            return 1;
        if (dataSet != nullptr)
            return dataSet->CompareBookmarks(a, b);
    }
    return a < b ? -1 : 1;
}

}  // namespace grid
