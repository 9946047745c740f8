// The lookup combo box over a real station list: its key, its text, the record it
// makes current and what it shows when the list changes under it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMouseEvent>

#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/data/controls/DataSource.h"
#include "platform/ui/core/Forms.h"
#include "tests/platform/data/TestDatabase.h"

namespace plat {
namespace {

class DBLookupComboBoxTest : public ::testing::Test {
protected:
    DBLookupComboBoxTest()
    {
        db.Run({"CREATE TABLE Estacao (Codigo Integer, Nome String, SubBaciaCodigo Integer)",
                "INSERT INTO Estacao VALUES (2549006, 'Foz do Areia', 65)",
                "INSERT INTO Estacao VALUES (2549007, 'Porto Amazonas', 65)",
                "INSERT INTO Estacao VALUES (2650001, 'Rio Negro', 64)"});
        query.SetConnection(&db.Connection());
        query.SetSQL("SELECT Codigo, Nome FROM Estacao WHERE SubBaciaCodigo = 65");
        source.SetDataSet(&query);
        box->SetParent(&form);
        box->SetListSource(&source);
        box->SetKeyField("Codigo");
        box->SetListField("Codigo;Nome");
        box->SetDropDownRows(20);
        query.Open();
    }

    testdb::TTestDatabase db;
    TForm form{nullptr};
    TADOQuery query{nullptr};
    TDataSource source{nullptr};
    TDBLookupComboBox* box = new TDBLookupComboBox(&form);
};

TEST_F(DBLookupComboBoxTest, TheKeyMakesItsRecordCurrentAndShowsItsCode)
{
    EXPECT_EQ(box->Text(), "");
    box->SetKeyValue(Variant(2549007));
    EXPECT_EQ(box->Text(), "2549007");
    EXPECT_EQ(query.FieldByName("Nome")->AsString(), "Porto Amazonas");
    auto* combo = qobject_cast<QComboBox*>(box->Widget());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(combo->maxVisibleItems(), 20);
    EXPECT_EQ(box->ListItems().front(), "2549006  Foz do Areia");
    // Closed, the box shows the code alone; open, the list shows code and name.
    EXPECT_EQ(combo->property("plat.lookupText").toString().toStdString(), "2549007");
    EXPECT_EQ(combo->itemText(1).toStdString(), "2549007  Porto Amazonas");

    // A station of another list: the box shows none and the list stays where it was.
    box->SetKeyValue(Variant("2650001"));
    EXPECT_EQ(box->Text(), "");
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(query.FieldByName("Codigo")->AsInteger(), 2549007);
}

TEST_F(DBLookupComboBoxTest, AChoiceOfTheUserMovesTheListAndClicks)
{
    int clicks = 0;
    int changes = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    source.OnDataChange = [&](TObject*, TField*) { ++changes; };
    auto* combo = qobject_cast<QComboBox*>(box->Widget());
    ASSERT_NE(combo, nullptr);
    combo->setCurrentIndex(1);
    emit combo->activated(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_GE(changes, 1);
    EXPECT_EQ(box->KeyValue().AsInteger(), 2549007);
    EXPECT_EQ(query.RecNo(), 2);
}

TEST_F(DBLookupComboBoxTest, AReopenedListIsShownAgainAndAClosedOneShowsNothing)
{
    box->SetKeyValue(Variant(2650001));
    query.Close();
    EXPECT_EQ(box->Text(), "");
    EXPECT_TRUE(box->ListItems().empty());
    query.SetSQL("SELECT Codigo, Nome FROM Estacao WHERE SubBaciaCodigo = 64");
    query.Open();
    EXPECT_EQ(box->Text(), "2650001");  // the key stays and is found in the new list
    auto* combo = qobject_cast<QComboBox*>(box->Widget());
    EXPECT_EQ(combo->count(), 1);
    EXPECT_EQ(combo->currentIndex(), 0);
}


// A list longer than the rows the box drops down: a click on the box opens it below
// the box, DropDownRows rows high whatever the list's length, within the screen.
TEST(DBLookupComboBoxLongList, TheListDropsDownItsRowsAndNoMore)
{
    testdb::TTestDatabase db;
    db.Run({"CREATE TABLE Datas (Data Integer)",
            "INSERT INTO Datas WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 359) "
            "SELECT i FROM n"});
    TForm form(nullptr);
    TADOQuery query(nullptr);
    query.SetConnection(&db.Connection());
    query.SetSQL("SELECT Data FROM Datas ORDER BY Data");
    TDataSource source(nullptr);
    source.SetDataSet(&query);
    auto* box = new TDBLookupComboBox(&form);
    box->SetParent(&form);
    box->SetBounds(10, 10, 86, 21);
    box->SetListSource(&source);
    box->SetKeyField("Data");
    query.Open();
    box->SetKeyValue(Variant(180));
    form.SetVisible(true);
    QApplication::processEvents();
    QWidget* combo = box->Widget();
    const QPoint at = combo->rect().center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), QPointF(combo->mapToGlobal(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(combo, &press);
    QApplication::processEvents();
    QWidget* lista = QApplication::activePopupWidget();
    ASSERT_NE(lista, nullptr) << "the click opened no list";
    const auto* vista = lista->findChild<QAbstractItemView*>();
    ASSERT_NE(vista, nullptr);
    const int linha = vista->sizeHintForRow(0);
    EXPECT_LE(lista->height(), linha * box->DropDownRows() + 12);
    EXPECT_GE(lista->height(), linha * box->DropDownRows());
    EXPECT_GE(lista->geometry().top(), combo->mapToGlobal(QPoint(0, 0)).y());
    lista->close();
}

}  // namespace
}  // namespace plat
