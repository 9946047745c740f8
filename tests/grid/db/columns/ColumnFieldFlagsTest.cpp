// What a bound column answers from its own flags and what from its field's: read-only
// when either is, the check-box value strings only for fields that are neither
// integer nor boolean, the heading from the column first, then the field's label.
// Each case sets one side alone, so an answer read from the wrong side fails.
#include <string>

#include "tests/grid/db/DBGridFixture.h"

namespace grid::testing {

namespace {

class ColumnFieldFlagsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        db.Run({"CREATE TABLE Postos (Codigo Integer, Nome String, Chuva Double, Ativo Logical, Primary Key (Codigo))",
                "INSERT INTO Postos VALUES (1, 'Posto 1', 10, True)"});
        table.SetConnection(&db.Connection());
        table.SetTableName("Postos");
        source.SetDataSet(&table);
        table.Open();
        grid.SetDataSourceProp(&source);
    }

    TtsDBCol& Column(const std::string& fieldName) { return *grid.DBCol(table.FieldByName(fieldName)->Index() + 1); }

    testdb::TTestDatabase db;
    plat::TADOTable table{nullptr};
    plat::TDataSource source{nullptr};
    WindowGrid grid{nullptr};
};

}  // namespace

TEST_F(ColumnFieldFlagsTest, AColumnIsReadOnlyWhenItselfOrItsFieldIs)
{
    struct Case {
        bool columnReadOnly;
        bool fieldReadOnly;
        bool readOnly;
    };
    const Case cases[] = {
        {false, false, false},
        {true, false, true},
        {false, true, true},
        {true, true, true},
    };
    for (const Case& c : cases) {
        TtsDBCol& column = Column("Nome");
        column.SetReadOnly(c.columnReadOnly);
        table.FieldByName("Nome")->SetReadOnly(c.fieldReadOnly);
        EXPECT_EQ(column.GetReadOnly(), c.readOnly) << "column " << c.columnReadOnly << " field " << c.fieldReadOnly;
        EXPECT_EQ(column.ReadOnly(), c.columnReadOnly) << "the column's own flag is its own";
        EXPECT_FALSE(Column("Chuva").GetReadOnly()) << "another column keeps its own answer";
    }

    // Unbound, only the column's own flag counts.
    TtsDBCol& column = Column("Nome");
    table.FieldByName("Nome")->SetReadOnly(true);
    column.SetReadOnly(false);
    column.UnbindField(false);
    ASSERT_EQ(column.GetField(), nullptr);
    EXPECT_FALSE(column.GetReadOnly());
    column.SetReadOnly(true);
    EXPECT_TRUE(column.GetReadOnly());
}

TEST_F(ColumnFieldFlagsTest, CheckBoxValueStringsApplyOnlyToFieldsThatAreNeitherIntegerNorBoolean)
{
    EXPECT_FALSE(Column("Codigo").UsesCheckBoxValues());
    EXPECT_FALSE(Column("Ativo").UsesCheckBoxValues());
    EXPECT_TRUE(Column("Nome").UsesCheckBoxValues());
    EXPECT_TRUE(Column("Chuva").UsesCheckBoxValues());
    TtsDBCol& column = Column("Ativo");
    column.UnbindField(false);
    EXPECT_TRUE(column.UsesCheckBoxValues()) << "an unbound column uses its own strings";
}

TEST_F(ColumnFieldFlagsTest, TheHeadingIsTheColumnsOwnThenTheFieldsLabelThenTheName)
{
    TtsDBCol& column = Column("Chuva");
    EXPECT_EQ(column.GetHeading(), "Chuva");
    table.FieldByName("Chuva")->SetDisplayLabel("Chuva (mm)");
    EXPECT_EQ(column.GetHeading(), "Chuva (mm)");
    column.SetHeading("Total");
    EXPECT_EQ(column.GetHeading(), "Total");
    EXPECT_EQ(Column("Nome").GetHeading(), "Nome") << "only the column that was given one";
    column.SetHeading("");
    EXPECT_EQ(column.GetHeading(), "Chuva (mm)");
    column.UnbindField(false);
    EXPECT_EQ(column.GetHeading(), "Chuva") << "unbound: the column's field name";
}

}  // namespace grid::testing
