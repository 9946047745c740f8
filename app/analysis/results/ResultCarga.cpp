// Loading the results window: the corrections grid with one column per support, the
// statistics and the identification of the stations (the working table
// TempIdentificacao, rebuilt at every opening), the working table ChuvasTemp (built
// once per calculation and kept), the bold cells, and the modal run.
//
// Every value that reaches SQL from the database or the analyst goes through a
// literal helper or a bound parameter: an entity's acronym may hold an apostrophe,
// and dates go as typed values, never as text in the short date format.
#include "app/analysis/results/Result.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "app/analysis/shared/Ampulheta.h"
#include "app/analysis/setup/Main.h"
#include "app/analysis/hooks/RegistroAnalise.h"
#include "engine/mensagens/MensagemDlgs.h"
#include "engine/base/Funcoes.h"
#include "engine/principal/ServicosPrincipal.h"
#include "engine/calculo/TipoCalculo.h"
#include "grid/control/plain/Grid.h"
#include "grid/db/core/CustomDBGrid.h"
#include "grid/db/columns/DBCol.h"
#include "platform/ui/core/FormConstraints.h"
#include "platform/data/connection/ADOConnection.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/data/sql/SqlLiterals.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/text/FormatSettings.h"
#include "platform/rtl/text/SysUtils.h"
#include "platform/ui/controls/Notebook.h"
#include "platform/ui/controls/Panel.h"
#include "platform/ui/controls/SpeedButton.h"
#include "platform/ui/controls/StdCtrls.h"
#include "platform/ui/core/application/Screen.h"
#include "platform/ui/graphics/Cursors.h"
#include "platform/rtl/files/SystemErrors.h"

namespace app {

namespace {

// How the window's caption names the kind of calculation it shows.
std::string TipoDoCalculo(int tipo)
{
    switch (tipo) {
    case engine::tcAnual: return "anuais";
    case engine::tcMensalMediasMensais: return "mensais (médias mensais)";
    default: return "mensais (médias de longo período)";
    }
}

}  // namespace

namespace {

void Executa(const std::string& sql) { engine::ConexaoTrabalho().Execute(sql); }

// A working table that is not there is nothing to drop.
void Descarta(const std::string& tabela)
{
    try {
        Executa("DROP TABLE " + tabela);
    } catch (const plat::Exception&) {
    }
}

// The type a column of ChuvasTemp is created with for a column of Chuvas: texts stay
// texts, whatever else is not a number, a flag or a date is kept as a real.
std::string TipoDaColuna(plat::TFieldType tipo)
{
    switch (tipo) {
    case plat::TFieldType::ftString:
    case plat::TFieldType::ftMemo:
        return "String";
    case plat::TFieldType::ftInteger:
        return "Integer";
    case plat::TFieldType::ftBoolean:
        return "Boolean";
    case plat::TFieldType::ftDateTime:
        return "Date";
    default:
        return "Double";
    }
}

// The column's heading gets a font of its own in that colour.
void CorDoTitulo(grid::TtsCol& col, plat::TColor cor)
{
    col.SetHeadingParentFont(false);
    col.EnsureHeadingFont();
    if (plat::TFont* fonte = col.HeadingFont())
        fonte->SetColor(cor);
}

bool ExisteTabela(const std::string& tabela)
{
    try {
        plat::TADOQuery consulta(nullptr);
        consulta.SetConnection(&engine::ConexaoTrabalho());
        consulta.SetSQL("SELECT count(*) FROM " + tabela + " WHERE 1 = 0");
        consulta.Open();
        return true;
    } catch (const plat::Exception&) {
        return false;
    }
}

}  // namespace

std::string TfrmResult::Numero(const std::string& codigo) { return plat::SqlInteger(plat::StrToInt64(plat::Trim(codigo))); }

TfrmMain& TfrmResult::Main() const
{
    TfrmMain* main = frmMain();
    if (main == nullptr)
        throw plat::EInvalidOperation("Não há análise em andamento.");
    return *main;
}

const TCalculoConcluido& TfrmResult::Calculo() const { return Main().Calculo(); }

plat::TDateTime TfrmResult::InicioDoPeriodo() const
{
    // An annual row (dated in December) stands for its whole year: the months
    // around its date are the analysis's too, and are written back with it.
    if (Calculo().TipoCalculo == engine::tcAnual)
        return plat::EncodeDate(plat::YearOf(PrimeiraData), 1, 1);
    return PrimeiraData;
}

plat::TDateTime TfrmResult::FimDoPeriodo() const
{
    if (Calculo().TipoCalculo == engine::tcAnual)
        return plat::EncodeDate(plat::YearOf(UltimaData), 12, 1);
    return UltimaData;
}

int TfrmResult::TotalApoios() const { return Calculo().Apoios->Count(); }

void TfrmResult::MostrarResultados()
{
    TfrmMain& main = Main();
    const int tipo = main.Calculo().TipoCalculo;
    const int nivel = engine::FPrincipal()->NivelConsistencia();
    {
        const Ampulheta ampulheta;
        plat::TADOConnection* conexao = &engine::ConexaoTrabalho();
        for (plat::TCustomADODataSet* d : std::initializer_list<plat::TCustomADODataSet*>{
                 adoqResultado, adoqCorrel, adotEntidade, adoqDadosEstacoes, adoqDadosDiarios, adoqDatas, adotChuvas,
                 adotChuvasTemp})
            d->SetConnection(conexao);

        if (tipo == engine::tcAnual) {
            for (plat::TTabSheet* p : {tsDadosDiarios, tsGrafDiario, tsDuploAcul, tsDadosConsistidos})
                p->SetTabVisible(false);
            pnlHietogramaMensal->SetVisible(false);
        }
        CodigoEstacao = main.CodigoEstacao;
        pcResultado->SetActivePageIndex(0);
        // The kind of calculation beside the station: the set-up window may show
        // another kind by now, and annual results look much like monthly ones.
        SetCaption("Resultados das correções " + TipoDoCalculo(tipo) + ". Estação em análise: " + CodigoEstacao + " - " +
                   main.NomeEstacao);
        CorrecoesSalvas = main.CorrecoesSalvas;
        FiltroApoios.clear();

        const bool bruto = nivel == 1;
        dbgResultado->DBCol(colObservd)->SetHeading(bruto ? "Bruto" : "Consistido");
        dbgResultado->DBCol(colBruCons)->SetHeading(bruto ? "Consistido" : "Bruto");
        MontaColunasResultado();

        adoqResultado->Open();
        adoqCorrel->Open();
        dbgResultado->DBCol(colData)->SetWidth(63);
        for (grid::TtsCustomDBGrid* g : {dbgEstacoes, dbgEstacoes2}) {
            g->DBCol(8)->SetWidth(64);
            g->DBCol(9)->SetWidth(64);
        }
        dbgResultado->DBCol(colData)->SetVisible(false);
        dbgResultado->DBCol(colMes)->SetVisible(tipo != engine::tcAnual);
        CorDoTitulo(*dbgResultado->DBCol(colObservd), plat::clBlue);

        FiltroEstacoes = "(";
        for (int i = 0; i < main.Calculo().Apoios->Count(); ++i)
            FiltroEstacoes += "X.EstacaoCodigo = " + Numero(main.Calculo().Apoios->Strings(i)) + " or ";
        FiltroEstacoes += "X.EstacaoCodigo = " + Numero(CodigoEstacao) + ")";

        MontaTempIdentificacao();

        PrepararSeriesDiarias();
        GraficosMontados = false;
        MontarGraficos();
        MontarListaGraficoMensal();

        FiltroConsistidos = "Data >= " + engine::FormatarDataSQL(InicioDoPeriodo()) + " and Data <= " +
                            engine::FormatarDataSQL(FimDoPeriodo()) + " and EstacaoCodigo = " + Numero(CodigoEstacao) +
                            " and NivelConsistencia = 2";
        // A table dropped outside the program is built again from the calculation's
        // period; what was saved into it is gone, and the analyst is told so.
        const bool perdida =
            main.ChuvasTempMontada && (!ExisteTabela("ChuvasTemp") || !ExisteTabela("ChuvasAnalisadas"));
        if (!main.ChuvasTempMontada || perdida) {
            CriarChuvasTemp();
            if (perdida && main.CorrecoesSalvas)
                engine::MostraMensagem("A tabela de trabalho ChuvasTemp não existia mais e foi montada de novo. As "
                                       "correções salvas antes se perderam: salve-as novamente.");
            main.ChuvasTempMontada = true;
            main.CorrecoesSalvas = false;
            CorrecoesSalvas = false;
        }
        adotChuvasTemp->Open();
        adoqDatas->Open();

        dbgResultado->SetVisible(true);
        // The grid opens on its first shown column, not scrolled to wherever the
        // columns added for the supports left it.
        const int primeira = dbgResultado->DBCol(tipo == engine::tcAnual ? colAno : colMes)->DisplayCol();
        if (const int linha = dbgResultado->CurrentDataRow(); linha > 0)
            dbgResultado->SetCurrentCell(primeira, dbgResultado->DisplayRowOf(linha), false, false);
        dbgResultado->SetTopLeft(primeira, dbgResultado->TopRow(), false);
        // The keep column shows beside the values without scrolling: the window widens
        // by what the grid lacks for it, as far as the screen allows, and the anchored
        // pages and grid widen with it (they follow from the window's making on).
        int precisa = dbgResultado->RowBarWidth() + 24;  // the grid's frame and its vertical bar
        for (int c = tipo == engine::tcAnual ? colAno : colMes; c <= colGravar; ++c)
            precisa += dbgResultado->DBCol(c)->Width() + 1;
        if (const int falta = precisa - dbgResultado->Width(); falta > 0) {
            Widget();
            SetClientWidth(std::min(ClientWidth() + falta, plat::Screen().Width() - 16));
            // The least size the window can be dragged to grows with it.
            plat::SetMinimumSize(*this, Width(), Height());
        }
        const bool mensal = tipo == engine::tcMensalMediasMensais;
        for (plat::TControl* c : std::initializer_list<plat::TControl*>{lblMes, cbMes, btnAntMes, btnProxMes})
            c->SetVisible(mensal);
        cbMes->SetItemIndex(mensal ? 0 : 1);
        cbMesChange(cbMes);
        MostrarPaginasAnos();
        LigarSeriesMensais(false);

        DestacarValores();
        PreencherConsistidos();
        pcResultadoChange(pcResultado);
    }
    ShowModal();
}

void RegistrarJanelaResultados()
{
    RegistrarResultados([](TfrmMain& main, plat::TComponent* owner) {
        // The working tables may be gone (dropped outside the program): the
        // database's message, and nothing shown or written.
        try {
            const auto janela = std::make_unique<TfrmResult>(owner);
            janela->DefinirCamadaEstacoes(main.CamadaEstacoes);
            janela->MostrarResultados();
        } catch (const plat::Exception& e) {
            engine::MensagemDlg(plat::ExceptionText(e), engine::tmErro, {engine::bmOK}, 0);
        }
    });
}

void TfrmResult::MontaColunasResultado()
{
    const TfrmMain& main = Main();
    for (int i = 0; i < main.Calculo().Apoios->Count(); ++i) {
        const std::string codigo = main.Calculo().Apoios->Strings(i);
        dbgResultado->SetColFieldName(dbgResultado->Cols() + 1, "Apoio" + std::to_string(i));
        grid::TtsDBCol* col = dbgResultado->DBCol(colPrimeiroApoio + i);
        col->SetHeading(codigo);
        CorDoTitulo(*col, CorDaEstacao(codigo));
        col->SetReadOnly(true);
        col->SetWidth(55);
        FiltroApoios += "EstacaoCodigo = " + Numero(codigo) + " or ";
    }
    if (FiltroApoios.size() >= 3)
        FiltroApoios.resize(FiltroApoios.size() - 3);
}

void TfrmResult::MontaTempIdentificacao()
{
    const TfrmMain& main = Main();
    Descarta("TempIdentificacao");
    Executa("Create Table TempIdentificacao  (Codigo Integer, Nome String, SB Integer, Altitude Double, "
            "Latitude Double,  Longitude Double, Distancia Double, DadosInicio Date, DadosFim Date, Entidade String, "
            "Primary Key (Codigo))");
    Executa("Insert into TempIdentificacao  Select E.Codigo, E.Nome, E.SubBaciaCodigo as SB, E.Altitude, E.Latitude, "
            "E.Longitude, 0 as Distancia, X.DadosInicio, X.DadosFim, '' as Entidade From Estacao E, (Select "
            "C.EstacaoCodigo, Min(C.Data) as DadosInicio, Max(C.Data) as DadosFim from Chuvas C Group By "
            "C.Estacaocodigo) as X Where X.EstacaoCodigo = E.Codigo and " +
            FiltroEstacoes);

    plat::TADOQuery responsaveis(nullptr);
    responsaveis.SetConnection(&engine::ConexaoTrabalho());
    // One row per station is all the search needs.
    responsaveis.SetSQL("SELECT DISTINCT E.Codigo,  E.ResponsavelCodigo FROM Estacao E WHERE " +
                        plat::StringReplaceAll(FiltroEstacoes, "X.EstacaoCodigo", "E.Codigo"));
    responsaveis.Open();
    adotEntidade->Open();
    plat::TADOQuery atualiza(nullptr);
    atualiza.SetConnection(&engine::ConexaoTrabalho());
    atualiza.SetSQL("Update TempIdentificacao  Set Entidade = :Entidade, Distancia = :Distancia Where Codigo = :Codigo");
    auto grava = [&](const std::string& codigo, const std::string& entidade, const std::string& distancia) {
        atualiza.Parameters().ParamByName("Entidade").SetDataType(plat::TFieldType::ftString);
        atualiza.Parameters().ParamByName("Entidade").SetValue(plat::Variant(entidade));
        // A distance not measured (a station without a position) stays empty, never 0.
        double km = 0;
        const bool medida = plat::TryStrToFloat(
            plat::StringReplaceAll(distancia, ".", std::string(1, plat::FormatSettings().DecimalSeparator)), km);
        atualiza.Parameters().ParamByName("Distancia").SetDataType(plat::TFieldType::ftFloat);
        atualiza.Parameters().ParamByName("Distancia").SetValue(medida ? plat::Variant(km) : plat::Variant::Null());
        atualiza.Parameters().ParamByName("Codigo").SetDataType(plat::TFieldType::ftInteger);
        atualiza.Parameters().ParamByName("Codigo").SetValue(plat::Variant(static_cast<std::int64_t>(plat::StrToInt64(plat::Trim(codigo)))));
        atualiza.ExecSQL();
    };
    // Every station, the one under analysis too, carries the acronym of its
    // responsible entity, as the main and set-up windows show it.
    auto entidadeDe = [&](const std::string& codigo) {
        std::string entidade;
        if (responsaveis.Locate("Codigo", plat::Variant(static_cast<std::int64_t>(plat::StrToInt64(plat::Trim(codigo)))))) {
            const plat::TField& responsavel = *responsaveis.FieldByName("ResponsavelCodigo");
            if (!responsavel.IsNull()) {
                entidade = responsavel.AsString();
                if (adotEntidade->Locate("Codigo", responsavel.Value()))
                    entidade = adotEntidade->FieldByName("Sigla")->AsString();
            }
        }
        return entidade;
    };
    for (int i = 0; i < main.Calculo().Apoios->Count(); ++i) {
        const std::string codigo = main.Calculo().Apoios->Strings(i);
        grava(codigo, entidadeDe(codigo),
              i < main.Calculo().Distancias->Count() ? main.Calculo().Distancias->Strings(i) : std::string());
    }
    grava(CodigoEstacao, entidadeDe(CodigoEstacao), "0");
    adotEntidade->Close();
    adoqDadosEstacoes->Close();
    adoqDadosEstacoes->Open();
}

void TfrmResult::CriarChuvasTemp()
{
    adotChuvas->Close();
    adotChuvas->SetFiltered(false);
    // Only the columns are read.
    plat::TADOQuery colunas(nullptr);
    colunas.SetConnection(&engine::ConexaoTrabalho());
    colunas.SetSQL("SELECT * FROM Chuvas WHERE 1 = 0");
    colunas.Open();
    std::string definicoes;
    std::string nomes;
    for (int i = 0; i < colunas.FieldCount(); ++i) {
        definicoes += colunas.Fields(i)->FieldName() + " " + TipoDaColuna(colunas.Fields(i)->DataType()) + ", ";
        nomes += (i > 0 ? ", " : "") + colunas.Fields(i)->FieldName();
    }
    // Keyed by the record number, which every row brings from Chuvas or gets when
    // saved: a dataset over a data source writes a row back by its primary key.
    // corrigido marks the months the last save wrote a kept correction into: the
    // write-back writes those as saved and every other month as the base holds it.
    colunas.Close();

    adotChuvasTemp->Close();
    Descarta("ChuvasTemp");
    Descarta("ChuvasAnalisadas");
    Executa("CREATE TABLE ChuvasTemp  (" + definicoes + "compatibilizar Integer, corrigido Integer, Primary Key (RegistroID))");
    // The station at the level it was analysed at, so what is written back keeps the
    // consisted values of the months the analyst does not mark.
    const int nivel = engine::FPrincipal()->NivelConsistencia();
    Executa("INSERT INTO ChuvasTemp (" + nomes + ") SELECT " + nomes + " FROM Chuvas WHERE Data >= " + engine::FormatarDataSQL(InicioDoPeriodo()) +
            " and Data <= " + engine::FormatarDataSQL(FimDoPeriodo()) + engine::FiltroRegistrosValidos("") +
            " and ((EstacaoCodigo = " + Numero(CodigoEstacao) + " and NivelConsistencia = " + plat::SqlInteger(nivel) +
            ")" + (FiltroApoios.empty() ? std::string() : " or " + FiltroApoios) + ")");
    for (int i = 0; i < Calculo().Apoios->Count(); ++i) {
        const std::string c = Numero(Calculo().Apoios->Strings(i));
        Executa(" DELETE FROM ChuvasTemp  WHERE (RegistroID IN  (SELECT RegistroID FROM ChuvasTemp  WHERE EstacaoCodigo = " +
                c + " and  NivelConsistencia = 1 and  Data in (SELECT Data FROM ChuvasTemp  WHERE EstacaoCodigo = " + c +
                " and  NivelConsistencia = 2))) ");
    }
    // The station's months as the analysis read them, kept apart from what saving and
    // the daily-value editor change: a month not kept is written back, and a save
    // that unkeeps a month restores it, from here. The base cannot serve: a write-back
    // over the consisted series deletes the very rows the analysis read and writes
    // their successors under new record numbers.
    Executa("CREATE TABLE ChuvasAnalisadas  (" + definicoes + "Primary Key (RegistroID))");
    Executa("INSERT INTO ChuvasAnalisadas (" + nomes + ") SELECT " + nomes + " FROM ChuvasTemp WHERE EstacaoCodigo = " +
            Numero(CodigoEstacao));
}

void TfrmResult::DestacarValores()
{
    ApoiosConsistidos.Clear();
    DatasConsistidas.Clear();
    const TfrmMain& main = Main();
    // Dates and codes go as typed values.
    plat::TADOQuery consistidos(nullptr);
    consistidos.SetConnection(&engine::ConexaoTrabalho());
    consistidos.SetSQL("SELECT Data FROM Chuvas WHERE Data >= :Inicio and Data <= :Fim and EstacaoCodigo = :Codigo and "
                       "NivelConsistencia = 2 and TotalStatus = 2" +
                       engine::FiltroRegistrosValidos("") + " ORDER BY Data");
    plat::TParameters& p = consistidos.Parameters();
    p.ParamByName("Inicio").SetDataType(plat::TFieldType::ftDateTime);
    p.ParamByName("Inicio").SetValue(plat::Variant(InicioDoPeriodo()));
    p.ParamByName("Fim").SetDataType(plat::TFieldType::ftDateTime);
    p.ParamByName("Fim").SetValue(plat::Variant(FimDoPeriodo()));
    p.ParamByName("Codigo").SetDataType(plat::TFieldType::ftInteger);
    adoqResultado->DisableControls();
    try {
        for (int i = 0; i < main.Calculo().Apoios->Count(); ++i) {
            int codigo = 0;
            if (!plat::TryStrToInt(plat::Trim(main.Calculo().Apoios->Strings(i)), codigo))
                continue;
            consistidos.Close();
            p.ParamByName("Codigo").SetValue(plat::Variant(codigo));
            consistidos.Open();
            for (; !consistidos.Eof(); consistidos.Next()) {
                const plat::TDateTime data = consistidos.FieldByName("Data")->AsDateTime();
                DatasConsistidas.Add(plat::DateToStr(data));
                ApoiosConsistidos.Add(std::to_string(i + 1));
                if (adoqResultado->Locate("Data", plat::Variant(data)))
                    NegritoCelula(colPrimeiroApoio + i, true);
            }
        }
        for (adoqResultado->First(); !adoqResultado->Eof(); adoqResultado->Next()) {
            const std::string a1 = adoqResultado->FieldByName("A1")->AsString();
            const std::string a2 = adoqResultado->FieldByName("A2")->AsString();
            if (!a1.empty()) {
                NegritoCelula(colOcorr1, true);
                NegritoCelula(colOcorr2, true);
            } else if (!a2.empty() && a2 != " ") {
                NegritoCelula(colOcorr2, true);
            }
        }
        adoqResultado->First();
    } catch (...) {
        adoqResultado->EnableControls();
        throw;
    }
    adoqResultado->EnableControls();
}

void TfrmResult::NegritoCelula(int dataCol, bool negrito)
{
    const plat::Variant chave = plat::Variant(adoqResultado->Bookmark());
    if (negrito) {
        dbgResultado->AssignCellFont(dataCol, chave);
        if (plat::TFont* fonte = dbgResultado->GetCellFontByKey(dataCol, chave))
            fonte->SetStyle(plat::fsBold);
    } else {
        dbgResultado->SetCellParentFontByKey(dataCol, chave, true);
    }
    // A font changed in place repaints nothing by itself.
    dbgResultado->Invalidate();
}

void TfrmResult::NegritoOcorr2(bool negrito) { NegritoCelula(colOcorr2, negrito); }

}  // namespace app
