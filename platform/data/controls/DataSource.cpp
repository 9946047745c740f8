#include "platform/data/controls/DataSource.h"

#include <algorithm>

namespace plat {

TDataSource::TDataSource(TComponent* owner) : TComponent(owner) {}

TDataSource::~TDataSource()
{
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        link->SetDataSource(nullptr);
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (dataSet == dataSet_)
        return;
    if (dataSet_ != nullptr) {
        dataSet_->RemoveDataSource(this);
        dataSet_->RemoveFreeNotification(this);
    }
    dataSet_ = dataSet;
    if (dataSet_ != nullptr) {
        dataSet_->AddDataSource(this);
        dataSet_->FreeNotification(this);
    }
    NotifyDataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSource::SetEnabled(bool enabled)
{
    if (enabled == enabled_)
        return;
    enabled_ = enabled;
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        link->DataEvent(TDataEvent::deUpdateState, 0);
}

TDataSetState TDataSource::State() const
{
    return dataSet_ != nullptr && enabled_ ? dataSet_->State() : TDataSetState::dsInactive;
}

void TDataSource::Edit()
{
    if (autoEdit_ && State() == TDataSetState::dsBrowse)
        dataSet_->Edit();
}

void TDataSource::AddLink(TDataLink* link)
{
    if (std::find(links_.begin(), links_.end(), link) == links_.end())
        links_.push_back(link);
}

void TDataSource::RemoveLink(TDataLink* link)
{
    std::erase(links_, link);
}

void TDataSource::NotifyDataEvent(TDataEvent event, std::intptr_t info)
{
    if (event == TDataEvent::deUpdateState) {
        for (TDataLink* link : std::vector<TDataLink*>(links_))
            link->DataEvent(event, info);
        if (OnStateChange)
            OnStateChange(this);
        return;
    }
    if (!enabled_ || dataSet_ == nullptr)
        return;
    for (TDataLink* link : std::vector<TDataLink*>(links_))
        link->DataEvent(event, info);
    if (OnDataChange) {
        if (event == TDataEvent::deFieldChange)
            OnDataChange(this, reinterpret_cast<TField*>(info));
        else if (event == TDataEvent::deDataSetChange || event == TDataEvent::deDataSetScroll ||
                 event == TDataEvent::deRecordChange)
            OnDataChange(this, nullptr);
    }
}

void TDataSource::FollowDataSet()
{
    for (TDataLink* link : links_)
        link->FollowDataSet();
}

void TDataSource::DataSetDestroyed()
{
    dataSet_ = nullptr;
    NotifyDataEvent(TDataEvent::deUpdateState, 0);
}

void TDataSource::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && component == dataSet_)
        DataSetDestroyed();
}

TDataLink::TDataLink() = default;

TDataLink::~TDataLink()
{
    if (dataSource_ != nullptr)
        dataSource_->RemoveLink(this);
}

void TDataLink::SetDataSource(TDataSource* source)
{
    if (source == dataSource_)
        return;
    // Leaving a source ends the link's activity first, so that a link moved from one
    // open dataset to another is told of both and starts with a new window.
    if (dataSource_ != nullptr) {
        dataSource_->RemoveLink(this);
        dataSource_ = nullptr;
        UpdateActive();
        UpdateEditing();
    }
    dataSource_ = source;
    if (dataSource_ != nullptr)
        dataSource_->AddLink(this);
    UpdateActive();
    UpdateEditing();
}

TDataSet* TDataLink::DataSet() const
{
    return dataSource_ != nullptr ? dataSource_->DataSet() : nullptr;
}

void TDataLink::SetBufferCount(int count)
{
    bufferCount_ = std::max(1, count);
    if (active_)
        AdjustWindow();
}

int TDataLink::RecordCount() const
{
    const TDataSet* dataSet = DataSet();
    if (!active_ || dataSet == nullptr)
        return 0;
    return std::clamp(BufferedCount() - first_, 0, bufferCount_);
}

int TDataLink::BufferedCount() const
{
    const TDataSet* dataSet = DataSet();
    return dataSet->RecordCount() + (dataSet->InsertedPosition() >= 0 ? 1 : 0);
}

int TDataLink::CurrentBufferPosition() const
{
    const TDataSet* dataSet = DataSet();
    const int inserted = dataSet->InsertedPosition();
    return inserted >= 0 ? inserted : std::max(0, dataSet->CurrentPosition());
}

// While a record is inserted the window's buffers are the visible records with the
// new one among them: the buffers from its place on hold the visible record before.
int TDataLink::ActiveRecord() const
{
    const TDataSet* dataSet = DataSet();
    if (!active_ || dataSet == nullptr)
        return 0;
    const int inserted = dataSet->InsertedPosition();
    if (inserted < 0)
        return dataSet->IsEmpty() ? 0 : dataSet->ActiveBuffer() - first_;
    if (dataSet->ReadsCurrentRecord())
        return inserted - first_;
    const int position = dataSet->ActiveBuffer();
    return (position < inserted ? position : position + 1) - first_;
}

void TDataLink::SetActiveRecord(int index)
{
    TDataSet* dataSet = DataSet();
    if (!active_ || dataSet == nullptr)
        return;
    const int position = first_ + index;
    const int inserted = dataSet->InsertedPosition();
    if (inserted < 0)
        dataSet->SetActiveBuffer(position == dataSet->CurrentPosition() ? -1 : position);
    else if (position == inserted)
        dataSet->SetActiveBuffer(-1);
    else
        dataSet->SetActiveBuffer(position < inserted ? position : position - 1);
}

bool TDataLink::Edit()
{
    if (!readOnly_ && dataSource_ != nullptr)
        dataSource_->Edit();
    return editing_;
}

void TDataLink::UpdateRecord()
{
    UpdateData();
}

void TDataLink::FollowDataSet()
{
    if (active_)
        AdjustWindow();
}

int TDataLink::AdjustWindow()
{
    const TDataSet* dataSet = DataSet();
    if (dataSet == nullptr)
        return 0;
    const int old = first_;
    const int current = CurrentBufferPosition();
    if (current < first_)
        first_ = current;
    else if (current >= first_ + bufferCount_)
        first_ = current - bufferCount_ + 1;
    // Keep the window full when records at its end went away.
    first_ = std::max(0, std::min(first_, BufferedCount() - bufferCount_));
    first_ = std::min(first_, current);
    return first_ - old;
}

void TDataLink::UpdateActive()
{
    const TDataSet* dataSet = DataSet();
    const bool active = dataSource_ != nullptr && dataSource_->Enabled() && dataSet != nullptr && dataSet->Active();
    if (active == active_)
        return;
    active_ = active;
    first_ = 0;
    if (active_)
        AdjustWindow();
    ActiveChanged();
}

void TDataLink::UpdateEditing()
{
    const TDataSetState state = dataSource_ != nullptr ? dataSource_->State() : TDataSetState::dsInactive;
    const bool editing = !readOnly_ && (state == TDataSetState::dsEdit || state == TDataSetState::dsInsert);
    if (editing == editing_)
        return;
    // A record inserted or appended takes its buffer in the window before the
    // control hears of the edit, as a posted or cancelled one gives it back.
    if (active_)
        AdjustWindow();
    editing_ = editing;
    EditingChanged();
}

void TDataLink::DataEvent(TDataEvent event, std::intptr_t info)
{
    if (event == TDataEvent::deUpdateState) {
        UpdateActive();
        UpdateEditing();
        return;
    }
    if (!active_)
        return;
    switch (event) {
    case TDataEvent::deFieldChange:
        RecordChanged(reinterpret_cast<TField*>(info));
        break;
    case TDataEvent::deRecordChange:
        RecordChanged(nullptr);
        break;
    case TDataEvent::deDataSetChange:
        AdjustWindow();
        DataSetChanged();
        break;
    case TDataEvent::deLayoutChange:
        AdjustWindow();
        LayoutChanged();
        break;
    case TDataEvent::deDataSetScroll:
        DataSetScrolled(AdjustWindow());
        break;
    case TDataEvent::deUpdateRecord:
        UpdateData();
        break;
    case TDataEvent::deCheckBrowseMode:
        CheckBrowseMode();
        break;
    case TDataEvent::deUpdateState:
        break;
    }
}

}  // namespace plat
