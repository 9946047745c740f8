#pragma once
// A program folder for the main window's tests: a copy of the small demo folder
// (generated once per run) in a fresh temporary folder set as the program's, with
// a fixed screen, a fake clock and a scripted prompter. The window is made by the
// test, after it has written what the folder should hold and scripted the answers.
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "app/shell/mainwindow/Principal.h"
#include "platform/ui/core/application/Clock.h"
#include "platform/ui/dialogs/ScriptedPrompter.h"

namespace app::test {

namespace fs = std::filesystem;

class JanelaPrincipalTest : public ::testing::Test {
protected:
    JanelaPrincipalTest();
    ~JanelaPrincipalTest() override;

    fs::path Pasta() const { return pasta_; }
    fs::path Banco() const { return pasta_ / "Vazel.mdb"; }
    // Makes the main window (answering "Não" to the station-map question when told).
    TFPrincipal& Abre(bool respondeMapa = true);
    TFPrincipal& Janela() { return *janela_; }
    // Frees the window, so another can be made over the same folder.
    void Fecha() { janela_.reset(); }
    // Runs SQL on a SQLite file of the test and answers the first column of the first row as text.
    static std::string Sqlite(const fs::path& arquivo, const std::string& sql);
    // Goes to level 2 at the sub-basin of the station by clicks on the map at the
    // station's point: country, basin, sub-basin.
    void ClicaNaEstacao(const std::string& codigo);
    // The station's point on the map, converted to the map's pixels as it shows now.
    void PixelDaEstacao(const std::string& codigo, int& x, int& y);

    plat::FakeClock relogio;
    plat::ScriptedPrompter prompter;

private:
    fs::path pasta_;
    std::unique_ptr<TFPrincipal> janela_;
};

}  // namespace app::test
