#pragma once
// How a series hears of its dataset: a data link through a data source of its own,
// which re-reads the series when the records or their values change. Used only
// inside platform/chart.
#include <functional>

#include "platform/data/controls/DataSource.h"

namespace plat {

class SeriesDataLink : public TDataLink {
public:
    SeriesDataLink(TDataSet* dataSet, std::function<void()> refresh);
    ~SeriesDataLink() override;

protected:
    void ActiveChanged() override { Refresh(); }
    void DataSetChanged() override { Refresh(); }
    // Moving the current record changes no point.
    void DataSetScrolled(int distance) override { (void)distance; }
    void RecordChanged(TField* field) override
    {
        (void)field;
        Refresh();
    }

private:
    // Quiet while the link joins or leaves its data source: the series reads the
    // dataset itself once bound, and must not be read while it is being freed.
    void Refresh()
    {
        if (attached_)
            refresh_();
    }

    std::function<void()> refresh_;
    TDataSource source_;
    bool attached_ = false;
};

}  // namespace plat
