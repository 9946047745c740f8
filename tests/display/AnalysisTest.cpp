// The road of an analysis on a real display, by the mouse and the keyboard: the
// station chosen on the map, the candidates found by the radius search, the set-up
// window opened from "&Calcular", a calculation run in it and its results window
// closed, its station map opened
// and closed, the focus taken into and out of its bound grid and the grid's
// in-cell editor, the window closed with the program alive and its working tables
// dropped; the report of the chosen stations previewed and closed; the Access export
// and the import from an ODBC server ending with the program alive, and the progress
// window they show painted whole at once.
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QFontMetrics>
#include <QTimer>

#include <chrono>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/analysis/daily/Diario.h"
#include "app/analysis/results/Result.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/stationmap/Mapa.h"
#include "app/shell/mainwindow/Principal.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/janelas/UntProgresso.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/controls/DBEdit.h"
#include "platform/ui/controls/CheckBox.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/controls/DBLookupComboBox.h"
#include "platform/map/TMap.h"
#include "platform/ui/controls/CheckListBox.h"
#include "platform/ui/controls/Edit.h"
#include "platform/ui/controls/GroupBox.h"
#include "platform/ui/controls/ListBox.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/SpinEdit.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Application.h"
#include "platform/ui/core/Forms.h"
#include "platform/ui/graphics/Graphics.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/files/IniFile.h"
#include "platform/rtl/variant/Variant.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"
#include "platform/ui/input/Input.h"
#include "tests/display/AnalysisSteps.h"
#include "tests/display/ProgramOnDisplay.h"
#include "tests/platform/data/OdbcSource.h"

namespace display {
namespace {

class AnalysisTest : public ProgramOnDisplayTest {
protected:
    // The keep mark Resultado holds for the month at date (ISO).
    std::string KeepMark(const std::string& date) const
    {
        return Sqlite(Base(), "SELECT Gravar FROM Resultado WHERE Data = '" + date + "'");
    }
    // The month at date as the calculation may leave it, an inferred value kept or
    // not, made the results window's current row.
    bool InferredRowMadeCurrent(Person& p, app::TfrmResult* r, const std::string& date, int kept) const;
    // The keep cell of the current row at date just turned to kept or not: the
    // question about the daily values answered "Não" as it becomes kept, the row
    // posted at once with its mark, no question following, and the grid's box
    // showing what the row holds.
    void ExpectTurned(Person& p, app::TfrmResult* r, const std::string& date, bool kept,
                      const Where& where = Where::current()) const;
};

// Asked as a month becomes kept.
const char* const kDailyQuestion = "Deseja compatibilizar os dados diários?";

// A click on the current row's date, then Right up to the keep column, which
// scrolls it into view.
void ToTheKeepCell(Person& p, grid::TtsCustomDBGrid* grid, const Where& where = Where::current())
{
    p.Click(p.At(grid, p.Ask([grid] { return CellCentre(grid, app::TfrmResult::colData, grid->Row()); }, where), where));
    p.WaitUntil("the click puts the focus into the grid", [grid] { return FocusWithin(grid); }, 10000, where);
    for (int guard = 0;
         guard < 20 && p.Ask([grid] { return grid->CurrentDataCol(); }, where) != app::TfrmResult::colGravar; ++guard)
        p.Key("Right");
}

// The screenshot name shows the grid's rows: its window colour with dark text on it.
void ExpectGridPainted(Person& p, plat::TControl* grid, const std::string& name, const Where& where = Where::current())
{
    const QRect area = p.Rect(grid, where);
    const int cells = area.width() * area.height() / 10;
    const QImage shot = ScreenshotShowing(p, name, [&](const QImage& s) {
        return Count(s, area, 0, 0, 0) > 50 && Count(s, area, 255, 255, 255) > cells;
    });
    EXPECT_GT(Count(shot, area, 0, 0, 0), 50) << name << ": the grid's texts, at " << where.line();
    EXPECT_GT(Count(shot, area, 255, 255, 255), cells) << name << ": the grid's cells, at " << where.line();
}

// The screenshot name shows the row bar's mark on the grid's current row, and none
// on another row's bar.
void ExpectCurrentRowMarked(Person& p, grid::TtsCustomDBGrid* grid, const std::string& name,
                            const Where& where = Where::current())
{
    const auto bar = [grid](int row) {
        const plat::TRect b = grid->CellBounds(0, row);
        return QRect(b.Left, b.Top, b.Right - b.Left, b.Bottom - b.Top);
    };
    const auto [current, other] = p.Ask([grid, bar] {
        const int row = grid->Row();
        return std::pair{bar(row), bar(row == 1 ? 2 : 1)};
    }, where);
    const QRect mark(p.At(grid, current.topLeft(), where), current.size());
    const QRect none(p.At(grid, other.topLeft(), where), other.size());
    const QImage shot = ScreenshotShowing(p, name, [&](const QImage& s) { return Count(s, mark, 0, 0, 0) > 10; });
    EXPECT_GT(Count(shot, mark, 0, 0, 0), 10) << name << ": the current row's mark, at " << where.line();
    EXPECT_LT(Count(shot, none, 0, 0, 0), 3) << name << ": a mark on another row, at " << where.line();
}

// The platform's focus and the window system's agree: the widget Qt has focused is
// the focused control's.
bool FocusAgrees()
{
    plat::TWinControl* focused = plat::GetFocus();
    if (focused == nullptr || !focused->HasWidget() || QApplication::focusWidget() == nullptr)
        return false;
    // A standard widget may hand Qt's focus to a widget of its own (a spin box's edit).
    QWidget* w = focused->Widget();
    return QApplication::focusWidget() == w || w->isAncestorOf(QApplication::focusWidget());
}

TEST_F(AnalysisTest, TheSetUpWindowRunsACalculationByTheMouseAndClosesWithTheProgramAlive)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        // The focus has come into the window and stays put: no endless hand-over.
        p.WaitUntil("the focus settles inside the set-up window", [setUp] {
            plat::TWinControl* f = plat::GetFocus();
            return f != nullptr && f->ParentForm() == setUp && FocusAgrees();
        });
        ExpectGridPainted(p, p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->dbgApoios); }), "setup-opened");
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the nine best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 0; });
        p.ClickButton(setUp, "&Calcular");
        p.WaitUntil("the calculation runs to its end", [this] {
            return !Sqlite(Base(), "SELECT name FROM sqlite_master WHERE name = 'Resultado'").empty();
        }, 60000);
        // The completed run opens the results window, closed without writing back.
        const std::string resultados =
            "Resultados das correções mensais (médias de longo período). Estação em análise: " +
            p.Ask([setUp] { return setUp->CodigoEstacao + " - " + setUp->NomeEstacao; });
        plat::TForm* janela = p.WaitForm(resultados, 60000);
        p.Pause(300);
        p.ClickButton(janela, "&Fechar");
        p.ClickButton(p.WaitForm("Confirmação", 10000), "Não");
        p.WaitWindowGone(resultados, 10000);
        p.WaitUntil("the window is given back", [setUp] { return !setUp->Calculando() && setUp->btnFechar->Enabled(); },
                    60000);
        const QImage shot = p.Screenshot("setup-calculated");
        const QRect grid = p.Rect(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->dbgApoios); }));
        // The grid shows its rows: its window colour with dark text on it.
        EXPECT_GT(Count(shot, grid, 0, 0, 0), 50) << "the grid's texts";
        EXPECT_GT(Count(shot, grid, 255, 255, 255), grid.width() * grid.height() / 10) << "the grid's cells";
        CloseSetUp(p, setUp);
        // The program is alive and answers: the main window's "&Calcular" opens the
        // set-up window once more, which closes again.
        ExpectMapDrawn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->Map1); })), "setup-closed");
        for (const char* table : {"Apoios", "Chuva"})
            EXPECT_EQ(Sqlite(Base(), std::string("SELECT name FROM sqlite_master WHERE name = '") + table + "'"), "")
                << table << " is dropped";
        CloseSetUp(p, OpenSetUp(p, main));
    });
}

// A support clicked in the list of chosen supports is the selected one, as in every
// list box: "<", the arrows and Delete act on it without a word, and the click
// changes no check mark, so the stations tested stay as they were.
TEST_F(AnalysisTest, ASupportClickedInTheListIsTheOneTheButtonsAndDeleteActOn)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() > 3; });
        auto* list = p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->lbEstApoio); });
        const auto marks = [setUp] {
            std::string m;
            for (int i = 0; i < setUp->lbEstApoio->Items().Count(); ++i)
                m += setUp->Apoios->Strings(i) + (setUp->lbEstApoio->Checked(i) ? "+ " : "- ");
            return m;
        };
        // The text of a row, well right of its check box, in the list's pixels.
        const auto rowText = [setUp](int row) {
            auto* w = qobject_cast<QListWidget*>(setUp->lbEstApoio->Widget());
            const QRect r = w->visualItemRect(w->item(row));
            return w->viewport()->mapTo(w, QPoint(r.left() + 80, r.center().y()));
        };
        const std::string before = p.Ask(marks);
        const std::vector<std::string> codes = p.Ask([setUp] { return app::ListaParaVetor(*setUp->Apoios); });
        p.Click(p.At(list, p.Ask([&] { return rowText(1); })));
        p.WaitUntil("the click makes the second support current", [setUp] { return setUp->lbEstApoio->ItemIndex() == 1; });
        EXPECT_EQ(p.Ask(marks), before) << "the click changed no mark";
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnMoverUp); }));
        p.WaitUntil("Up moves the clicked support first", [setUp, codes] {
            return setUp->Apoios->Strings(0) == codes[1] && setUp->Apoios->Strings(1) == codes[0];
        });
        // The third, clicked, goes by Delete.
        p.Click(p.At(list, p.Ask([&] { return rowText(2); })));
        p.WaitUntil("the click makes the third support current", [setUp] { return setUp->lbEstApoio->ItemIndex() == 2; });
        p.Key("Delete");
        p.WaitUntil("Delete removes it", [setUp, codes] {
            return setUp->Apoios->Count() == static_cast<int>(codes.size()) - 1 && setUp->Apoios->IndexOf(codes[2]) < 0;
        });
        // The last, clicked, goes by "<".
        const int last = p.Ask([setUp] { return setUp->lbEstApoio->Items().Count() - 1; });
        const std::string lastCode = p.Ask([setUp, last] { return setUp->Apoios->Strings(last); });
        p.Click(p.At(list, p.Ask([&] { return rowText(last); })));
        p.WaitUntil("the click makes the last support current", [setUp, last] { return setUp->lbEstApoio->ItemIndex() == last; });
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnApagar); }));
        p.WaitUntil("\"<\" removes it", [setUp, lastCode] { return setUp->Apoios->IndexOf(lastCode) < 0; });
        CloseSetUp(p, setUp);
    });
}

TEST_F(AnalysisTest, TheFocusGoesIntoAndOutOfTheBoundGridAndItsEditorByMouseAndTab)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        auto* grid = p.Ask([setUp] { return static_cast<plat::TWinControl*>(setUp->dbgApoios); });
        auto* list = p.Ask([setUp] { return static_cast<plat::TWinControl*>(setUp->lbEstApoio); });
        auto inGrid = [grid] { return FocusWithin(grid); };
        // Into the grid by the mouse: a click on its second data row's first cell.
        const QRect g = p.Rect(grid);
        p.Click(QPoint(g.left() + 60, g.top() + 30));
        p.WaitUntil("a click puts the focus into the grid", [&] { return inGrid() && FocusAgrees(); });
        ExpectGridPainted(p, grid, "grid-focused");
        auto* rows = p.Ask([setUp] { return setUp->dbgApoios; });
        EXPECT_EQ(p.Ask([rows] { return rows->Row(); }), 2) << "the click made the second row current";
        ExpectCurrentRowMarked(p, rows, "grid-focused");
        // Tab moves the grid's current cell; Ctrl+Tab leaves the grid for the next
        // control of the window, and Shift+Tab there comes back.
        p.Key("Tab");
        p.Pause(200);
        EXPECT_TRUE(p.Ask(inGrid)) << "Tab stays in the grid";
        p.Key("Tab", Person::kCtrl);
        p.WaitUntil("Ctrl+Tab takes the focus out of the grid", [&] { return !inGrid() && FocusAgrees(); });
        p.Key("Tab", Person::kShift);
        p.WaitUntil("Shift+Tab brings it back", [&] { return inGrid() && FocusAgrees(); });
        ExpectGridPainted(p, grid, "grid-refocused");
        ExpectCurrentRowMarked(p, rows, "grid-refocused");
        // Out by the mouse, into the supports' list, and back into the grid by the
        // mouse, again and again: on the current cell, on another row, on the first.
        const QPoint cells[] = {QPoint(g.left() + 60, g.top() + 30), QPoint(g.left() + 60, g.top() + 30),
                                QPoint(g.left() + 120, g.top() + 48), QPoint(g.left() + 30, g.top() + 30)};
        for (const QPoint& cell : cells) {
            p.Click(list);
            p.WaitUntil("a click on the list takes the focus out of the grid",
                        [&] { return plat::GetFocus() == list && FocusAgrees(); });
            p.Click(cell);
            p.WaitUntil("a click back on a cell puts the focus into the grid again",
                        [&] { return inGrid() && FocusAgrees(); });
            // And it stays there.
            p.Pause(300);
            EXPECT_TRUE(p.Ask([&] { return inGrid() && FocusAgrees(); })) << "the focus stays in the grid";
        }
        // Out by the keyboard, back by the mouse, twice, on the current cell.
        for (int round = 0; round < 2; ++round) {
            p.Key("Tab", Person::kCtrl);
            p.WaitUntil("Ctrl+Tab takes the focus out of the grid", [&] { return !inGrid() && FocusAgrees(); });
            p.Click(cells[0]);
            p.WaitUntil("a click back on the cell puts the focus into the grid", [&] { return inGrid() && FocusAgrees(); });
            p.Pause(300);
            EXPECT_TRUE(p.Ask([&] { return inGrid() && FocusAgrees(); })) << "the focus stays in the grid";
        }
        // Out by the mouse into a spin edit (a standard widget with an edit inside),
        // and back by the mouse.
        auto* year = p.Ask([setUp] { return static_cast<plat::TWinControl*>(setUp->AnoIni); });
        for (int round = 0; round < 2; ++round) {
            p.Click(year);
            p.WaitUntil("a click on the year takes the focus out of the grid",
                        [&] { return plat::GetFocus() == year && FocusAgrees(); });
            p.Click(cells[round]);
            p.WaitUntil("a click back on a cell puts the focus into the grid", [&] { return inGrid() && FocusAgrees(); });
        }
        ExpectGridPainted(p, grid, "grid-clicked-again");
        ExpectCurrentRowMarked(p, rows, "grid-clicked-again");
        CloseSetUp(p, setUp);
    });
}

TEST_F(AnalysisTest, TheStationMapOpensAndClosesByTheMouse)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnMapa); }));
        const std::string caption = "Azul - Estações sugeridas  Vermelho - Estações selecionadas  Verde - Estações envolvidas no teste";
        p.WaitUntil("the station map window is made", [] { return app::FMapa() != nullptr; });
        p.WaitUntil("the station map window is shown", [] { return app::FMapa()->Visible(); });
        p.WaitUntil("the station map window has its window", [] { return app::FMapa()->HasWidget() && app::FMapa()->Widget()->isVisible(); });
        plat::TForm* map = p.WaitForm(caption);
        const QImage shot = p.Screenshot("station-map");
        const QRect area = p.Rect(map);
        // The sub-basin's white ground with its border and the stations drawn on it.
        EXPECT_GT(Count(shot, area, 255, 255, 255), area.width() * area.height() / 3) << "the sub-basin";
        EXPECT_GT(Count(shot, area, 0, 0, 0), 20) << "its border and stations";
        // Centred on the 1280 x 1024 screen, give or take the window manager's title bar.
        EXPECT_NEAR(area.center().x(), 640, 8) << "the station map is centred across";
        EXPECT_NEAR(area.center().y(), 512, 24) << "the station map is centred down";
        p.ClickCloseBox(map);
        p.WaitWindowGone(caption);
        p.WaitUntil("the map window is freed", [] { return app::FMapa() == nullptr; });
        // Opened again, it is an ordinary window: a click on the set-up window
        // brings that one above the map, its "&Calcular" within reach again.
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnMapa); }));
        const unsigned long mapWindow = p.WaitWindow(caption);
        const unsigned long setUpWindow =
            p.WaitWindow(p.Ask([setUp] { return setUp->Caption(); }));
        p.Click(p.At(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->gbEstacao); }), QPoint(20, 8)));
        bool above = false;
        for (int look = 0; look < 50 && !above; ++look) {
            above = p.StackedAbove(setUpWindow, mapWindow);
            if (!above)
                p.Pause(100);
        }
        EXPECT_TRUE(above) << "the set-up window comes above the map";
        // Where the two overlap, the screen shows the set-up window, not the map's white.
        ExpectFormPainted(p, setUp, "setup-above-map");
        const QRect calcular = p.Rect(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnCalcular); }));
        const QImage shown = p.Screenshot("setup-calcular-shown");
        EXPECT_GT(Count(shown, calcular, 0, 0, 0), 10) << "\"Calcular\" shows its caption";
        CloseSetUp(p, setUp);
        p.WaitUntil("the map window goes with the set-up window", [] { return app::FMapa() == nullptr; });
    });
}

TEST_F(AnalysisTest, TheReportPreviewOpensAndClosesByTheMouse)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        p.ClickButton(main, "Relatório");
        plat::TForm* preview = p.WaitForm("TORVANE - Visualizar impressão", 20000);
        p.WaitUntil("the preview shows its pages", [preview] { return preview->Widget()->isVisible(); });
        p.Pause(300);
        const QImage shot = p.Screenshot("report-preview");
        const QRect area = p.Rect(preview);
        // A white page with the report's dark texts on it.
        EXPECT_GT(Count(shot, area, 255, 255, 255), area.width() * area.height() / 10) << "the page";
        EXPECT_GT(Count(shot, area, 0, 0, 0), 50) << "the report's texts";
        p.ClickCloseBox(preview);
        p.WaitWindowGone("TORVANE - Visualizar impressão");
        // The request has ended and the main window takes the mouse again.
        p.ClickButton(main, "Relatório");
        p.ClickCloseBox(p.WaitForm("TORVANE - Visualizar impressão", 20000));
        p.WaitWindowGone("TORVANE - Visualizar impressão");
    });
}

TEST_F(AnalysisTest, TheEntityBoxesKeepTheChosenStationInThePanelAndCalcularAnalysesIt)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        const std::string name = p.Ask([main] { return main->DBENome->Text(); });
        const std::string latitude = p.Ask([main] { return main->DBELatitude->Text(); });
        const std::string municipality = p.Ask([main] { return main->lblMunicipio->Text(); });
        ASSERT_FALSE(name.empty());
        auto* inmet = p.Ask([main] { return static_cast<plat::TControl*>(main->CheckBox[4]); });
        p.Click(inmet);
        p.WaitUntil("INMET is ticked", [main] { return main->CheckBox[4]->Checked(); });
        p.ClickButton(main, "Marca Todas");
        p.WaitUntil("every entity is ticked", [main] { return main->CheckBox[9]->Checked(); });
        p.Pause(200);
        EXPECT_EQ(p.Ask([main] { return main->DBLookupComboBox1->Text(); }), "194802");
        EXPECT_EQ(p.Ask([main] { return main->DBENome->Text(); }), name);
        EXPECT_EQ(p.Ask([main] { return main->DBELatitude->Text(); }), latitude);
        EXPECT_EQ(p.Ask([main] { return main->lblMunicipio->Text(); }), municipality);
        EXPECT_EQ(p.Ask([main] { return main->ListBox1->Items().Count(); }), 0) << "the candidates went with the list";
        // The panel shows the station's name; the emptied list shows no text.
        ExpectTextIn(p, p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->DBENome); })),
                     "entities-station-kept");
        const QRect list = p.Rect(p.Ask([main] { return static_cast<plat::TControl*>(main->ListBox1); }));
        EXPECT_LT(Count(p.Screenshot("entities-station-kept"), list, 0, 0, 0), 5) << "the emptied list shows no text";
        // The radius search again, and "&Calcular" analyses the station the panel shows.
        p.ClickButton(main, "Selecionar");
        p.WaitUntil("the radius search lists the candidates", [main] { return main->ListBox1->Items().Count() == 5; });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        EXPECT_EQ(p.Ask([setUp] { return setUp->CodigoEstacao; }), "0194802");
        EXPECT_EQ(p.Ask([setUp] { return setUp->NomeEstacao; }), name);
        CloseSetUp(p, setUp);
    });
}

TEST_F(AnalysisTest, TheCandidateGridAddsNoRowByDownOrTabAndTabLeavesIt)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        auto* grid = p.Ask([setUp] { return static_cast<plat::TWinControl*>(setUp->dbgApoios); });
        auto inGrid = [grid] { return FocusWithin(grid); };
        const QRect g = p.Rect(grid);
        p.Click(QPoint(g.left() + 60, g.top() + 30));
        p.WaitUntil("a click puts the focus into the grid", inGrid);
        for (int i = 0; i < 8; ++i)
            p.Key("Down");
        p.Pause(300);
        EXPECT_EQ(p.Ask([setUp] { return setUp->adoqApoios->RecordCount(); }), 5) << "Down added a row";
        EXPECT_TRUE(p.Ask(inGrid));
        // Tab through the cells until the focus leaves the grid.
        p.Key("Up", Person::kCtrl);
        int tabs = 0;
        for (; tabs < 120 && p.Ask(inGrid); ++tabs)
            p.Key("Tab");
        EXPECT_FALSE(p.Ask(inGrid)) << "Tab never left the grid";
        EXPECT_EQ(p.Ask([setUp] { return setUp->adoqApoios->RecordCount(); }), 5) << "Tab added a row";
        ExpectGridPainted(p, grid, "grid-tabbed-out");
        // "9" finds every candidate.
        p.Click(p.Ask([setUp] { return static_cast<plat::TControl*>(setUp->btnAddCorrel); }));
        p.WaitUntil("the nine best candidates become supports", [setUp] { return setUp->lbEstApoio->Items().Count() == 5; });
        EXPECT_EQ(p.Ask([] { return MessageShown("") != nullptr; }), false) << "a message came up";
        CloseSetUp(p, setUp);
        EXPECT_EQ(Sqlite(Base(), "SELECT name FROM sqlite_master WHERE name = 'Apoios'"), "");
    });
}

TEST_F(AnalysisTest, AYearOutOfRangeIsSaidAndAPeriodBeyondTheDataIsAsked)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        auto typeYear = [&](plat::TSpinEdit* year, const std::string& text) {
            p.Click(year);
            p.Key("a", Person::kCtrl);
            p.Type(text);
            p.WaitUntil("the year is typed", [year, text] { return std::to_string(year->Value()) == text; }, 5000);
        };
        auto* end = p.Ask([main] { return main->AnoFim; });
        auto* start = p.Ask([main] { return main->AnoIni; });
        // A year no date holds: a message, and nothing runs.
        typeYear(end, "99999");
        p.ClickButton(main, "&Calcular");
        p.WaitUntil("the year's message shows",
                    [] { return MessageShown("O ano 99999 não é válido: informe um ano entre 1 e 9999.") != nullptr; });
        ExpectFormPainted(p, p.Ask([] { return static_cast<plat::TForm*>(MessageShown("O ano 99999")); }),
                          "year-out-of-range");
        p.ClickButton(p.Ask([] { return static_cast<plat::TForm*>(MessageShown("O ano 99999")); }), "OK");
        p.WaitUntil("the message goes", [] { return MessageShown("O ano 99999") == nullptr; });
        EXPECT_EQ(p.Ask(SetUpWindow), nullptr);
        typeYear(end, "2000");
        // A start before the data: asked; "Não" stays, "Sim" goes on to the set-up window.
        typeYear(start, "1950");
        for (const char* answer : {"Não", "Sim"}) {
            p.ClickButton(main, "&Calcular");
            plat::TForm* question = p.WaitForm("Confirmação");
            EXPECT_NE(p.Ask([] { return MessageShown("vai além dos dados da estação (01/1989 a 12/2000)"); }), nullptr);
            ExpectFormPainted(p, question, std::string("period-beyond-data-") + (answer[0] == 'S' ? "yes" : "no"));
            p.ClickButton(question, answer);
            p.WaitWindowGone("Confirmação");
            if (answer[0] == 'N') {
                p.Pause(500);
                EXPECT_EQ(p.Ask(SetUpWindow), nullptr) << "\"Não\" analysed";
            }
        }
        p.WaitUntil("the set-up window opens", [] { return SetUpWindow() != nullptr; }, 20000);
        app::TfrmMain* setUp = p.Ask(SetUpWindow);
        p.WaitUntil("the set-up window lists the correlated candidates",
                    [setUp] { return setUp->dbgApoios->Widget()->isVisible(); });
        EXPECT_EQ(p.Ask([setUp] { return setUp->AnoIni->Value(); }), 1950);
        CloseSetUp(p, setUp);
    });
}

// The system's message windows up on the screen.
int MessagesUp(Person& p)
{
    return p.Ask([] {
        int messages = 0;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<engine::TMessageForm*>(plat::ControlOfWidget(w)) != nullptr && w->isVisible())
                ++messages;
        return messages;
    });
}

// The row of Resultado at date (ISO) read again by the results window and made its
// current row.
bool CurrentRow(Person& p, app::TfrmResult* r, const std::string& date)
{
    return p.Ask([r, date] {
        r->adoqResultado->Requery();
        plat::TDateTime day;
        return plat::TryIsoToDate(date, day) && r->adoqResultado->Locate("Data", plat::Variant(day));
    });
}

bool AnalysisTest::InferredRowMadeCurrent(Person& p, app::TfrmResult* r, const std::string& date, int kept) const
{
    Sqlite(Base(), "UPDATE Resultado SET A2 = '*', Ocorr2 = Observd + 1, Gravar = " + std::to_string(kept) +
                       " WHERE Data = '" + date + "'");
    return CurrentRow(p, r, date);
}

void AnalysisTest::ExpectTurned(Person& p, app::TfrmResult* r, const std::string& date, bool kept,
                                const Where& where) const
{
    const std::string now = kept ? "1" : "0";
    if (kept)
        p.ClickButton(WaitMessage(p, kDailyQuestion, where), "Não", where);
    p.WaitUntil("the row is posted with its keep mark turned", [&] { return KeepMark(date) == now; }, 5000, where);
    // No question (another, or this one again) follows; the next click is no double
    // click.
    p.Pause(700);
    EXPECT_EQ(MessagesUp(p), 0) << "no message is up";
    EXPECT_EQ(KeepMark(date), now) << "the base holds the turned mark";
    EXPECT_EQ(p.Ask([r] { return plat::DateToIso(r->adoqResultado->FieldByName("Data")->AsDateTime()); }, where), date)
        << "the turned row is current";
    EXPECT_EQ(p.Ask([r] { return r->adoqResultado->State(); }, where), plat::TDataSetState::dsBrowse)
        << "the row is posted";
    grid::TtsCustomDBGrid* grid = p.Ask([r] { return r->dbgResultado; }, where);
    const std::string box =
        p.Ask([grid] { return plat::VarToStr(grid->Cell(app::TfrmResult::colGravar, grid->CurrentDataRow())); }, where);
    EXPECT_EQ(box == "True" || box == "1", kept) << "the box shows what the row holds: " << box;
}

// The corrections grid over the months of the analysis: Ctrl+End, then Down past the
// last row, Ins, a value typed and Up: no row is added to Resultado.
TEST_F(AnalysisTest, TheCorrectionsGridAddsNoMonthByDownOrIns)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        auto* grid = p.Ask([r] { return r->dbgResultado; });
        const std::string rows = Sqlite(Base(), "SELECT count(*) FROM Resultado");
        const std::string last = Sqlite(Base(), "SELECT max(Data) FROM Resultado");
        p.Click(p.At(grid, p.Ask([grid] { return CellCentre(grid, app::TfrmResult::colAno, grid->Row()); })));
        p.WaitUntil("the click puts the focus into the grid", [grid] { return FocusWithin(grid); });
        p.Key("End", Person::kCtrl);
        p.WaitUntil("Ctrl+End goes to the last month",
                    [r, last] { return plat::DateToIso(r->adoqResultado->FieldByName("Data")->AsDateTime()) == last; });
        for (const char* key : {"Down", "Down", "Insert"})
            p.Key(key);
        p.Pause(300);
        EXPECT_EQ(p.Ask([r] { return r->adoqResultado->State(); }), plat::TDataSetState::dsBrowse) << "a row was added";
        for (int guard = 0; guard < 20 && p.Ask([grid] { return grid->CurrentDataCol(); }) != app::TfrmResult::colOcorr2;
             ++guard)
            p.Key(p.Ask([grid] { return grid->CurrentDataCol(); }) < app::TfrmResult::colOcorr2 ? "Right" : "Left");
        ASSERT_EQ(p.Ask([grid] { return grid->CurrentDataCol(); }), app::TfrmResult::colOcorr2);
        p.Type("50");
        p.Key("Up");
        p.WaitUntil("Up posts the row", [r] { return r->adoqResultado->State() == plat::TDataSetState::dsBrowse; }, 5000);
        p.Pause(300);
        EXPECT_EQ(Sqlite(Base(), "SELECT count(*) FROM Resultado"), rows);
        EXPECT_EQ(Sqlite(Base(), "SELECT count(*) FROM Resultado WHERE Data IS NULL"), "0");
        EXPECT_GT(Count(p.Screenshot("corrections-grid-last-row"), p.Rect(grid), 0, 0, 0), 100)
            << "the grid's values on the screen";
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// The progress window's timer ticks on while the export lets messages through, and
// the success message's modal run follows the window's end: the program lives on,
// the file written whole, and the results window still takes the mouse.
TEST_F(AnalysisTest, TheAccessExportEndsWithItsMessageAndTheProgramAlive)
{
    // Outside the program's folder, which the export refuses.
    const fs::path target = Folder() / "saida" / "exportada.mdb";
    fs::create_directories(target.parent_path());
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnExportar); }));
        const unsigned long exportDialog = p.WaitWindow("Exportar Dados");
        p.Pause(500);
        p.Type(target.string());
        p.Pause(300);
        // The dialog is painted, its name field showing the typed name.
        ExpectTextIn(p, p.ClientRect(exportDialog), "export-file-named", 100);
        const QRect nameField = p.Ask([] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            const QLineEdit* field = dialog != nullptr ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            return field != nullptr ? QRect(field->mapToGlobal(QPoint(0, 0)), field->size()) : QRect();
        });
        ASSERT_FALSE(nameField.isEmpty()) << "the export dialog has its name field";
        ExpectTextIn(p, nameField, "export-file-named", 40);
        p.Key("Return");
        plat::TForm* done = WaitMessage(p, "Arquivo gerado com sucesso !");
        // The progress window's one-second tick comes due while the message is up.
        p.Pause(2500);
        p.ClickButton(done, "OK");
        p.WaitUntil("the message goes", [done] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (plat::ControlOfWidget(w) == done && w->isVisible())
                    return false;
            return true;
        });
        EXPECT_EQ(p.Ask([main] { return main->Progresso() == nullptr; }), true) << "the progress window is gone";
        CloseResultsAndSetUp(p, r, setUp);
    });
    EXPECT_NE(Sqlite(target, "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802 AND NivelConsistencia = 2"), "0");
}

// Connection type 2: the rows of the station and its candidates come from an ODBC
// source into the local base under the progress window before the set-up window
// opens; the program lives on, and the progress window has gone.
TEST_F(AnalysisTest, TheImportFromAnOdbcServerEndsWithTheSetUpWindowAndTheProgramAlive)
{
    if (!testdb::TOdbcSource::DriverInstalled())
        GTEST_SKIP() << "SQLite ODBC driver not installed";
    const fs::path server = Folder() / "servidor.db";
    fs::copy_file(Base(), server);
    Sqlite(Base(), "DELETE FROM Chuvas WHERE EstacaoCodigo = 194802");
    const testdb::TOdbcSource odbc{"ServidorNoVisor", server};
    {
        plat::TIniFile ini((Folder() / "Torvane.ini").string());
        ini.WriteString("ConectBD", "Nome", "ServidorNoVisor");
        ini.WriteInteger("ConectBD", "Tipo", 2);
    }
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        EXPECT_TRUE(p.Ask([main] { return main->UsaBaseLocal(); })) << "the program works on the server";
        // The local copy holds the other stations' rows: the import asks before it drops them.
        p.ClickButton(main, "&Calcular");
        plat::TForm* question = p.WaitForm("Confirmação");
        EXPECT_NE(p.Ask([] { return MessageShown(" de chuva que a importação não trará de volta do servidor"); }), nullptr);
        p.ClickButton(question, "Sim");
        app::TfrmMain* setUp = SetUpOpened(p);
        EXPECT_EQ(p.Ask([main] { return main->Progresso() == nullptr && !main->Importando(); }), true);
        // A one-second tick of the progress window after it went.
        p.Pause(1500);
        CloseSetUp(p, setUp);
        CloseSetUp(p, OpenSetUp(p, main));
    });
    EXPECT_NE(Sqlite(Base(), "SELECT count(*) FROM Chuvas WHERE EstacaoCodigo = 194802"), "0") << "the rows came in";
}

// The progress window is painted before the work that follows it holds the loop:
// its body shows the bar, and it is wide enough for the window manager to show
// its caption whole.
TEST_F(AnalysisTest, TheProgressWindowIsPaintedAtOnceWithItsCaptionWhole)
{
    const std::string caption = "Importando Dados de Chuva do Servidor Corporativo, por favor aguarde...";
    std::unique_ptr<engine::TFrmProgresso> progress;
    RunWithoutProgram([&](Person& p) {
        p.Ask([&] {
            progress = std::make_unique<engine::TFrmProgresso>(nullptr);
            progress->Mostra(caption);
            // The work: the loop turns no more for a while.
            QTimer::singleShot(0, [] { std::this_thread::sleep_for(std::chrono::milliseconds(2500)); });
        });
        const unsigned long window = p.WaitWindow(caption, 2000);
        const QImage shot = p.Screenshot("progress-while-working");
        const QRect body = p.ClientRect(window);
        // The form's face colour over most of the body, the bar's frame on it.
        const int face = Count(shot, body, 240, 240, 240) + Count(shot, body, 239, 239, 239);
        EXPECT_GT(face + Count(shot, body, 255, 255, 255), body.width() * body.height() / 3) << "the body is painted";
        EXPECT_LT(Count(shot, body, 0, 0, 0), body.width() * body.height() / 10) << "no unpainted (black) body";
        // The caption in a bold font with room for the frame's buttons.
        QFont bold = QApplication::font();
        bold.setBold(true);
        const int needed = QFontMetrics(bold).horizontalAdvance(QString::fromStdString(caption)) + 100;
        EXPECT_GE(p.FrameRect(window).width(), needed) << "the caption fits its title bar";
        p.Ask([&] {
            progress->Fecha();
            progress.reset();
        });
        p.WaitWindowGone(caption);
    });
}

// After a refusal the focus is back in the refused day's box, shown there by the
// window system, with the refused text selected: what the person types next
// replaces it.
void CorrectedWhereRefused(Person& p, plat::TWinControl* box, const Where& where = Where::current())
{
    p.WaitUntil("the focus is back in the refused box", [box] { return plat::GetFocus() == box && FocusAgrees(); },
                3000, where);
    p.Type("5");
    p.WaitUntil("what is typed replaces the refused text", [box] { return box->Text() == "5"; }, 3000, where);
}

// The daily-value editor of a corrected month, right after it opened: a click into
// day 27 puts the focus and the caret there at once, so what is typed goes into day
// 27; a value that is no number, then "Recalcular", gives one message naming the day,
// and no other follows it.
TEST_F(AnalysisTest, TheDailyEditorTakesTheFirstClickAndRefusesABadValueOnce)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        // December 1989: a month with its daily values and a suggested correction.
        ASSERT_TRUE(p.Ask([r] { return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1989, 12, 1))); }));
        p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Diários");
        p.WaitUntil("the daily page shows its commands", [r] {
            return r->btnAlterarDadosDiarios->HasWidget() && r->btnAlterarDadosDiarios->Widget()->isVisible();
        });
        p.Pause(300);
        const std::string caption = "Dados Diários da Estação em Análise";
        for (int opening = 0; opening < 3; ++opening) {
            SCOPED_TRACE("opening " + std::to_string(opening + 1));
            p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAlterarDadosDiarios); }));
            auto* editor = static_cast<app::TfrmDiario*>(p.WaitForm(caption));
            auto* day27 = p.Ask([editor] { return editor->DBEditDia(27); });
            auto* day1 = p.Ask([editor] { return editor->DBEditDia(1); });
            const std::string before1 = p.Ask([day1] { return day1->Text(); });
            // The window manager may still place a window just mapped on a busy
            // machine: the click is aimed once the window stands where it shows.
            p.WaitUntil("the editor is active", [editor] { return editor->Widget()->isActiveWindow(); });
            p.Click(day27);
            p.WaitUntil("the first click puts the focus in day 27", [day27] { return plat::GetFocus() == day27; });
            p.Key("End");
            p.Type("7");
            p.WaitUntil("the typed 7 reaches day 27", [day27] {
                const std::string t = day27->Text();
                return !t.empty() && t.back() == '7';
            }, 5000);
            EXPECT_EQ(p.Ask([day1] { return day1->Text(); }), before1) << "day 01 keeps its value";
            EXPECT_EQ(p.Ask([] { return plat::GetFocus(); }), day27);
            p.ClickButton(editor, "Cancelar");
            p.WaitWindowGone(caption);
        }
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAlterarDadosDiarios); }));
        auto* editor = static_cast<app::TfrmDiario*>(p.WaitForm(caption));
        auto* day5 = p.Ask([editor] { return editor->DBEditDia(5); });
        p.WaitUntil("the editor is active", [editor] { return editor->Widget()->isActiveWindow(); });
        p.Click(day5);
        p.WaitUntil("the click puts the focus in day 5", [day5] { return plat::GetFocus() == day5; });
        p.Key("Home");
        p.Key("End", Person::kShift);
        p.Type("0,6,5");
        p.WaitUntil("the text is typed", [day5] { return day5->Text() == "0,6,5"; }, 5000);
        p.ClickButton(editor, "&Recalcular");
        const std::string message = "'0,6,5' não é um número válido para o campo \"dia 05\".";
        plat::TForm* shown = WaitMessage(p, message);
        p.ClickButton(shown, "OK");
        CorrectedWhereRefused(p, day5);
        // No second message follows.
        p.Pause(1000);
        EXPECT_EQ(p.Ask([] {
            int messages = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* f = dynamic_cast<plat::TForm*>(plat::ControlOfWidget(w));
                    f != nullptr && w->isVisible() && f->Modal() && f->Caption() == plat::Application().Title())
                    ++messages;
            return messages;
        }), 0) << "no message is up";
        p.ClickButton(editor, "Cancelar");
        p.WaitWindowGone(caption);
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// The keep column of the corrections grid on a real display: the keep cell of a row
// with a suggested correction made current by a click on the row and the arrow keys,
// then Space or a click on it, once or again and again where it stands (the clicks a
// moment apart). A kept row loses its mark without a question; an unkept one is kept
// and asks about the daily values. Either way the row is posted at once, with the
// grid's box showing what the base holds.
TEST_F(AnalysisTest, TheKeepCellTogglesAKeptAndAnUnkeptRowBySpaceAndByAClick)
{
    struct Case {
        const char* name;
        const char* date;
        int kept;                  // before
        std::vector<bool> spaces;  // each turn: Space, else a click
    };
    const Case cases[] = {
        {"a kept row unkept by Space", "1990-05-01", 1, {true}},
        {"an unkept row kept by Space", "1990-06-01", 0, {true}},
        {"a kept row unkept by a click", "1990-07-01", 1, {false}},
        {"an unkept row kept by a click", "1990-08-01", 0, {false}},
        {"a kept row turned by Space three times", "1990-09-01", 1, {true, true, true}},
        {"a kept row turned by three clicks", "1990-10-01", 1, {false, false, false}},
        {"a kept row turned by Space, a click, Space", "1990-11-01", 1, {true, false, true}},
        {"an unkept row turned by a click, Space, a click", "1990-12-01", 0, {false, true, false}},
    };
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        auto* grid = p.Ask([r] { return r->dbgResultado; });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string date = c.date;
            ASSERT_TRUE(InferredRowMadeCurrent(p, r, date, c.kept));
            ASSERT_EQ(KeepMark(date), std::to_string(c.kept));
            ToTheKeepCell(p, grid);
            ASSERT_EQ(p.Ask([r] { return plat::DateToIso(r->adoqResultado->FieldByName("Data")->AsDateTime()); }), date);
            ASSERT_EQ(p.Ask([grid] { return grid->CurrentDataCol(); }), app::TfrmResult::colGravar);
            p.Pause(200);
            bool kept = c.kept != 0;
            for (std::size_t i = 0; i < c.spaces.size(); ++i) {
                SCOPED_TRACE("turn " + std::to_string(i + 1));
                if (c.spaces[i])
                    p.Key("space");
                else
                    p.Click(p.At(grid, p.Ask([grid] {
                        return CellCentre(grid, app::TfrmResult::colGravar, grid->Row());
                    })));
                kept = !kept;
                ExpectTurned(p, r, date, kept);
            }
        }
        EXPECT_GT(Count(p.Screenshot("keep-column"), p.Rect(grid), 0, 0, 0), 100)
            << "the grid's values on the screen";
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// A click straight on the keep box of a row that is not current, as a person clicks
// any check box: the current cell stands on the row above (in the second correction
// or in the keep column), and the one click turns the clicked row's keep mark, posted at
// once; becoming kept asks about the daily values.
TEST_F(AnalysisTest, AClickOnTheKeepBoxOfARowNotCurrentTogglesThatRow)
{
    struct Case {
        const char* name;
        const char* date;
        int kept;        // before
        int startColumn; // of the current cell, on the row above
    };
    const Case cases[] = {
        {"an unkept row kept from the second correction", "1990-06-01", 0, app::TfrmResult::colOcorr2},
        {"a kept row unkept from the second correction", "1990-07-01", 1, app::TfrmResult::colOcorr2},
        {"an unkept row kept from the keep column", "1990-08-01", 0, app::TfrmResult::colGravar},
        {"a kept row unkept from the keep column", "1990-09-01", 1, app::TfrmResult::colGravar},
    };
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        auto* grid = p.Ask([r] { return r->dbgResultado; });
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            const std::string date = c.date;
            ASSERT_TRUE(InferredRowMadeCurrent(p, r, date, c.kept));
            // To the keep column (in view then), Left back to the starting column and Up
            // to the row above.
            ToTheKeepCell(p, grid);
            const int row = p.Ask([grid] { return grid->Row(); });
            ASSERT_GT(row, 1);
            for (int guard = 0; guard < 20 && p.Ask([grid] { return grid->CurrentDataCol(); }) != c.startColumn; ++guard)
                p.Key("Left");
            ASSERT_EQ(p.Ask([grid] { return grid->CurrentDataCol(); }), c.startColumn);
            p.Key("Up");
            p.WaitUntil("the row above is current", [grid, row] { return grid->Row() == row - 1; }, 5000);
            ASSERT_EQ(p.Ask([grid] { return grid->CurrentDataCol(); }), c.startColumn);
            ASSERT_EQ(KeepMark(date), std::to_string(c.kept));
            const std::string before = c.startColumn == app::TfrmResult::colGravar
                                           ? std::string()
                                           : Sqlite(Base(), "SELECT Gravar FROM Resultado WHERE Data = date('" + date +
                                                                "', '-1 month')");
            p.Pause(200);
            p.Click(p.At(grid, p.Ask([grid, row] { return CellCentre(grid, app::TfrmResult::colGravar, row); })));
            ExpectTurned(p, r, date, c.kept == 0);
            if (!before.empty()) {
                EXPECT_EQ(Sqlite(Base(), "SELECT Gravar FROM Resultado WHERE Data = date('" + date + "', '-1 month')"),
                          before)
                    << "the row above keeps its mark";
            }
        }
        EXPECT_GT(Count(p.Screenshot("keep-column-direct"), p.Rect(grid), 0, 0, 0), 100)
            << "the grid's values on the screen";
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// The daily-value editor on the display: a negative day value is refused as its box
// is left by the mouse, naming the day, once; the first click on "Cancelar" then
// closes the editor without telling the refusal again.
TEST_F(AnalysisTest, TheDailyEditorRefusesANegativeDayOnceAndCancelarClosesAtTheFirstClick)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        ASSERT_TRUE(p.Ask([r] { return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1989, 12, 1))); }));
        p.ClickTab(p.Ask([r] { return r->pcResultado; }), "Dados Diários");
        p.WaitUntil("the daily page shows its commands", [r] {
            return r->btnAlterarDadosDiarios->HasWidget() && r->btnAlterarDadosDiarios->Widget()->isVisible();
        });
        p.Pause(300);
        const std::string caption = "Dados Diários da Estação em Análise";
        p.Click(p.Ask([r] { return static_cast<plat::TControl*>(r->btnAlterarDadosDiarios); }));
        auto* editor = static_cast<app::TfrmDiario*>(p.WaitForm(caption));
        auto* day5 = p.Ask([editor] { return editor->DBEditDia(5); });
        const std::string stored = Sqlite(Base(), "SELECT quote(Chuva05) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 "
                                                  "AND NivelConsistencia = 1 AND Data = '1989-12-01'");
        p.Click(day5);
        p.Key("Home");
        p.Key("End", Person::kShift);
        p.Type("-5");
        p.WaitUntil("the text is typed", [day5] { return day5->Text() == "-5"; }, 5000);
        p.Click(p.Ask([editor] { return static_cast<plat::TControl*>(editor->DBEditDia(7)); }));
        plat::TForm* shown = WaitMessage(p, "O valor do dia 05 (\"-5\") não pode ser negativo.");
        p.ClickButton(shown, "OK");
        EXPECT_EQ(p.Ask([day5] { return day5->Text(); }), "-5") << "the typed text is not taken";
        p.Pause(500);
        EXPECT_EQ(MessagesUp(p), 0) << "the refusal is told once";
        p.ClickButton(editor, "Cancelar");
        p.WaitWindowGone(caption);
        p.Pause(700);
        EXPECT_EQ(MessagesUp(p), 0) << "no message on the way to Cancelar";
        EXPECT_EQ(Sqlite(Base(), "SELECT quote(Chuva05) FROM ChuvasTemp WHERE EstacaoCodigo = 194802 "
                                 "AND NivelConsistencia = 1 AND Data = '1989-12-01'"),
                  stored)
            << "nothing written";
        CloseResultsAndSetUp(p, r, setUp);
    });
}

// Both month lists of the results window by the keyboard, as a person browses them:
// the list opened by a click and closed by Escape keeps the month, then Down takes
// the next month and Up the one before, the page following each.
TEST_F(AnalysisTest, BothMonthListsMoveByTheArrowKeys)
{
    Run([&](Person& p) {
        app::TFPrincipal* main = ChooseStation(p, *this, [this] { return Main(); });
        app::TfrmMain* setUp = OpenSetUp(p, main);
        app::TfrmResult* r = Calculate(p, setUp);
        ASSERT_TRUE(p.Ask([r] { return r->adoqResultado->Locate("Data", plat::Variant(plat::EncodeDate(1990, 3, 1))); }));
        struct Page {
            const char* tab;
            plat::TDBLookupComboBox* list;
            plat::TEdit* month;
        };
        const Page pages[] = {{"Dados Diários", p.Ask([r] { return r->dblkcbData; }), p.Ask([r] { return r->edtData; })},
                              {"Gráfico dos Dados Diários", p.Ask([r] { return r->dblkcbDataGraf; }),
                               p.Ask([r] { return r->edtDataGraf; })}};
        std::string expected = "03/1990";
        for (const Page& page : pages) {
            SCOPED_TRACE(page.tab);
            p.ClickTab(p.Ask([r] { return r->pcResultado; }), page.tab);
            plat::TDBLookupComboBox* list = page.list;
            plat::TEdit* month = page.month;
            p.WaitUntil("the page shows its month list", [list] { return list->HasWidget() && list->Widget()->isVisible(); });
            p.Pause(300);
            EXPECT_EQ(p.Ask([month] { return month->Text(); }), expected);
            p.Click(list);
            p.Pause(500);
            p.Key("Escape");
            p.WaitUntil("the list takes the focus", [list] { return FocusWithin(list); });
            p.Pause(300);
            EXPECT_EQ(p.Ask([month] { return month->Text(); }), expected) << "opening and closing the list keeps the month";
            expected = expected == "03/1990" ? "04/1990" : "05/1990";
            p.Key("Down");
            p.WaitUntil("Down takes the next month", [month, expected] { return month->Text() == expected; }, 5000);
            EXPECT_EQ(p.Ask([list] { return list->Text(); }), expected) << "the closed list shows the month";
            p.Key("Down");
            p.Key("Up");
            p.Pause(300);
            EXPECT_EQ(p.Ask([month] { return month->Text(); }), expected) << "Down then Up comes back";
        }
        // The last page's list and edit show the month the keys took.
        ExpectTextIn(p, p.Rect(pages[1].list), "month-lists-by-keys");
        ExpectTextIn(p, p.Rect(pages[1].month), "month-lists-by-keys");
        CloseResultsAndSetUp(p, r, setUp);
    });
}

}  // namespace
}  // namespace display
