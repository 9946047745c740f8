#include "platform/chart/SeriesDataLink.h"

namespace plat {

SeriesDataLink::SeriesDataLink(TDataSet* dataSet, std::function<void()> refresh)
    : refresh_(std::move(refresh)), source_(nullptr)
{
    source_.SetDataSet(dataSet);
    SetDataSource(&source_);
    attached_ = true;
}

SeriesDataLink::~SeriesDataLink()
{
    attached_ = false;
    SetDataSource(nullptr);
}

}  // namespace plat
