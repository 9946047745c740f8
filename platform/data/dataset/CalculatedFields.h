#pragma once
// The calculated fields of a dataset and the values its OnCalcFields handler gives
// them. A record's values are computed the first time one of them is read, with the
// fields reading that record, and kept by the record's bookmark until the records
// change (a post, a delete, a re-read, a close), so a grid painting its rows or a
// list reading ValueAt calls the handler once per record. The record being edited
// keeps its own values, computed again after each write to a data field, as a
// total follows the quantity typed. A record the fields read from outside the
// dataset (SetOutsideRecord) has no bookmark here: its values are computed at each
// read.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/data/dataset/Field.h"
#include "platform/rtl/variant/Variant.h"

namespace plat {

class TDataSet;

class TCalculatedFields {
public:
    explicit TCalculatedFields(TDataSet& dataSet) : dataSet_(dataSet) {}

    void Declare(const TCalculatedDefinition& definition) { definitions_.push_back(definition); }
    bool Declares(const std::string& fieldName) const;
    // Makes the declared fields after the dataset's others (at an open).
    void MakeFields();
    // Makes the last declared one (declared while the dataset is open).
    TField* MakeLastField();

    bool Calculating() const { return !running_.empty(); }
    // What the field reads where the dataset's fields stand now.
    const Variant& Value(const TField& field);
    // The field's value in the visible record at position.
    const Variant& ValueAt(int position, const TField& field);
    // The handler's write into the record it computes.
    void Write(const TField& field, const Variant& value);

    // The records changed: every kept value is dropped.
    void Forget();
    // An edit of the current record begins: its values are the record's; a new
    // record's are Null until a data field is written.
    void BeginEdit(bool inserting);
    // A data field of the record being edited was written: its values are computed
    // again; answers the calculated fields whose value changed.
    std::vector<TField*> DataChanged();
    void EndEdit()
    {
        edit_.clear();
        editKnown_ = false;
    }

private:
    // Which record the fields read while the handler runs.
    enum class TSource : std::uint8_t { Position, EditCopy, Outside };
    struct TRunning {
        TSource Source;
        std::int64_t Id;  // the record's bookmark for Position, else -1
        std::vector<Variant>* Values;
    };
    TField* MakeField(std::size_t calcIndex);
    std::vector<Variant> Compute(TSource source, int position, std::int64_t id);
    const std::vector<Variant>& RecordValues(int position);
    TField* FieldOf(int calcIndex) const;
    std::size_t Count() const { return definitions_.size(); }

    TDataSet& dataSet_;
    std::vector<TCalculatedDefinition> definitions_;
    std::unordered_map<std::int64_t, std::vector<Variant>> kept_;  // bookmark -> values
    std::vector<Variant> edit_;     // the record being edited or inserted
    bool editKnown_ = false;        // edit_ holds its values (else computed at the first read)
    std::vector<Variant> outside_;  // the last values of a record from outside
    std::vector<TRunning> running_; // the handler's runs, innermost last
};

}  // namespace plat
