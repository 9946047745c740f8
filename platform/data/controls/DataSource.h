#pragma once
// The class library's data source and data link. A data source joins a dataset to
// its data-aware controls; each control holds a data link, which sees a window of
// BufferCount records of the dataset with ActiveRecord (from 0) the current one in it,
// and is told when the dataset opens or closes, its records change, it scrolls, the
// current record changes or its state changes.
#include <cstdint>
#include <vector>

#include "platform/data/dataset/DataSet.h"
#include "platform/rtl/objects/Component.h"

namespace plat {

class TDataLink;

class TDataSource : public TComponent {
public:
    explicit TDataSource(TComponent* owner);
    ~TDataSource() override;

    TDataSet* DataSet() const { return dataSet_; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool AutoEdit() const { return autoEdit_; }
    void SetAutoEdit(bool autoEdit) { autoEdit_ = autoEdit; }
    TDataSetState State() const;
    // Puts the dataset into dsEdit when AutoEdit is set and it is browsing.
    void Edit();

    TNotifyEvent OnStateChange;
    std::function<void(TObject* sender, TField* field)> OnDataChange;

    // --- For datasets and links ---
    void AddLink(TDataLink* link);
    void RemoveLink(TDataLink* link);
    void NotifyDataEvent(TDataEvent event, std::intptr_t info);
    // The dataset moved while its controls are disabled.
    void FollowDataSet();
    void DataSetDestroyed();

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    TDataSet* dataSet_ = nullptr;
    bool enabled_ = true;
    bool autoEdit_ = true;
    std::vector<TDataLink*> links_;
};

class TDataLink : public TObject {
public:
    TDataLink();
    ~TDataLink() override;

    TDataSource* DataSource() const { return dataSource_; }
    void SetDataSource(TDataSource* source);
    TDataSet* DataSet() const;
    // The data source is enabled and its dataset open.
    bool Active() const { return active_; }
    bool Editing() const { return editing_; }
    bool ReadOnly() const { return readOnly_; }
    void SetReadOnly(bool readOnly) { readOnly_ = readOnly; }

    int BufferCount() const { return bufferCount_; }
    void SetBufferCount(int count);
    // Records in this link's window (at most BufferCount).
    int RecordCount() const;
    // Index of the dataset's current record within the window.
    int ActiveRecord() const;
    // Makes record index of the window the dataset's current record.
    void SetActiveRecord(int index);
    // Dataset position (from 0) of window record index.
    int WindowPosition(int index) const { return first_ + index; }

    bool Edit();  // puts the dataset into edit mode when allowed; answers whether editing
    void UpdateRecord();

    // While the dataset's controls are disabled its moves are not notified, but the
    // window still follows its current record, as the class library's record buffers do.
    void FollowDataSet();

    // --- Called by the data source ---
    void DataEvent(TDataEvent event, std::intptr_t info);

protected:
    virtual void ActiveChanged() {}
    virtual void DataSetChanged() { RecordChanged(nullptr); }
    virtual void DataSetScrolled(int distance) { (void)distance; DataSetChanged(); }
    virtual void RecordChanged(TField* field) { (void)field; }
    virtual void EditingChanged() {}
    virtual void LayoutChanged() { DataSetChanged(); }
    virtual void UpdateData() {}
    virtual void CheckBrowseMode() {}

private:
    void UpdateActive();
    void UpdateEditing();
    // Keeps the dataset's current record inside the window; answers how far the window moved.
    int AdjustWindow();
    // The records' buffers the window is laid over: the visible records and, while
    // one is inserted, the new record at its place among them.
    int BufferedCount() const;
    int CurrentBufferPosition() const;

    TDataSource* dataSource_ = nullptr;
    int bufferCount_ = 1;
    int first_ = 0;  // dataset position of the window's first record
    bool active_ = false;
    bool editing_ = false;
    bool readOnly_ = false;
};

}  // namespace plat
