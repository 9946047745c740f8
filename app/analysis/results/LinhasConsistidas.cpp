// The consisted rows the write-back and the Access export build alike: a kept month's
// days only while they still describe its total, and annual totals that are the sum
// of the months written beside them.
//
// A row is held by column name (lower case) so that rows read from ChuvasTemp, from
// Chuvas or from the export's target, whose columns are the same up to case, are
// written through one another by name.
#include "app/analysis/results/LinhasConsistidas.h"

#include <cmath>
#include <cstdint>

#include "app/analysis/shared/RegistrosChuvas.h"
#include "platform/data/dataset/ADODataSet.h"
#include "platform/data/dataset/DataSet.h"
#include "platform/data/dataset/Field.h"
#include "platform/rtl/text/SysUtils.h"

namespace app {

namespace {

constexpr int Dias = 31;

std::string ColunaDia(int dia, const char* sufixo = "")
{
    return std::string("chuva") + (dia < 10 ? "0" : "") + std::to_string(dia) + sufixo;
}

// Values kept with one decimal compare as they are printed.
std::int64_t Decimos(double valor) { return std::llround(valor * 10); }

double Numero(const plat::Variant& v) { return v.IsEmptyOrNull() ? 0 : v.AsDouble(); }

}  // namespace

// The row -----------------------------------------------------------------------------

LinhaChuvas LinhaChuvas::Le(const plat::TDataSet& d)
{
    LinhaChuvas linha;
    for (int i = 0; i < d.FieldCount(); ++i) {
        const plat::TField& campo = *d.Fields(i);
        linha.valores_[plat::LowerCase(campo.FieldName())] = campo.Value();
    }
    return linha;
}

void LinhaChuvas::Grava(plat::TDataSet& destino) const
{
    for (int i = 0; i < destino.FieldCount(); ++i) {
        plat::TField& campo = *destino.Fields(i);
        const auto valor = valores_.find(plat::LowerCase(campo.FieldName()));
        if (valor == valores_.end())
            continue;
        if (valor->second.IsEmptyOrNull())
            campo.Clear();
        else
            campo.SetValue(valor->second);
    }
}

bool LinhaChuvas::Tem(const std::string& coluna) const { return valores_.count(plat::LowerCase(coluna)) > 0; }

plat::Variant LinhaChuvas::Valor(const std::string& coluna) const
{
    const auto valor = valores_.find(plat::LowerCase(coluna));
    return valor == valores_.end() ? plat::Variant::Null() : valor->second;
}

void LinhaChuvas::Define(const std::string& coluna, const plat::Variant& valor)
{
    valores_[plat::LowerCase(coluna)] = valor;
}

plat::TDateTime LinhaChuvas::Data() const { return Valor("Data").AsDateTime(); }

// A kept month ---------------------------------------------------------------------------

bool DiasSomamTotal(const LinhaChuvas& linha)
{
    double soma = 0;
    bool algum = false;
    for (int dia = 1; dia <= Dias; ++dia) {
        const plat::Variant valor = linha.Valor(ColunaDia(dia));
        if (valor.IsEmptyOrNull())
            continue;
        soma += valor.AsDouble();
        algum = true;
    }
    return !algum || (!linha.Vazio("Total") && Decimos(soma) == Decimos(linha.Valor("Total").AsDouble()));
}

void AplicaCorrecaoMensal(LinhaChuvas& linha, bool compatibilizada)
{
    if (compatibilizada && DiasSomamTotal(linha)) {
        // The maximum as the reconciled days give it, the first of equal days.
        double maximo = -1;
        int diaMaximo = 0;
        for (int dia = 1; dia <= Dias; ++dia) {
            const plat::Variant valor = linha.Valor(ColunaDia(dia));
            if (!valor.IsEmptyOrNull() && valor.AsDouble() > maximo) {
                maximo = valor.AsDouble();
                diaMaximo = dia;
            }
        }
        if (diaMaximo == 0)
            return;
        if (linha.Vazio("Maxima") || Decimos(Numero(linha.Valor("Maxima"))) != Decimos(maximo) ||
            linha.Vazio("DiaMaxima") || linha.Valor("DiaMaxima").AsInteger() != diaMaximo) {
            linha.Define("Maxima", plat::Variant(maximo));
            linha.Define("MaximaStatus", plat::Variant(StatusInferido));
            linha.Define("DiaMaxima", plat::Variant(diaMaximo));
        }
        return;
    }
    // Days that no longer add up to the month's total describe no month.
    for (int dia = 1; dia <= Dias; ++dia) {
        linha.Define(ColunaDia(dia), plat::Variant::Null());
        linha.Define(ColunaDia(dia, "status"), plat::Variant(StatusInferido));
    }
    for (const char* derivado : {"Maxima", "MaximaStatus", "DiaMaxima", "NumDiasDeChuva", "NumDiasDeChuvaStatus"})
        linha.Define(derivado, plat::Variant::Null());
}

LinhaChuvas LinhaSalva(const plat::TDataSet& temp, bool anual)
{
    LinhaChuvas linha = LinhaChuvas::Le(temp);
    const auto marcada = [&linha](const char* coluna) {
        return !linha.Vazio(coluna) && linha.Valor(coluna).AsInteger() == 1;
    };
    if (!anual && marcada("corrigido"))
        AplicaCorrecaoMensal(linha, marcada("compatibilizar"));
    return linha;
}

// Annual totals ------------------------------------------------------------------------

OndeFicamTotaisAnuais OndeFicamTotaisAnuaisNaBase(plat::TADOConnection& conexao, const std::string& estacao)
{
    OndeFicamTotaisAnuais onde;
    plat::TADOQuery consulta(nullptr);
    consulta.SetConnection(&conexao);
    consulta.SetSQL("SELECT Data FROM Chuvas WHERE EstacaoCodigo = " + estacao +
                    " AND TotalAnual IS NOT NULL AND Data IS NOT NULL");
    consulta.Open();
    for (; !consulta.Eof() && !onde.emTodoMes; consulta.Next())
        (plat::MonthOf(consulta.Fields(0)->AsDateTime()) == 12 ? onde.emDezembro : onde.emTodoMes) = true;
    return onde;
}

void AcertaTotaisAnuais(std::vector<LinhaChuvas>& linhas, OndeFicamTotaisAnuais onde)
{
    struct Ano {
        double soma = 0;
        unsigned meses = 0;  // one bit per month with a total
        bool duvidoso = false;  // a month corrected as doubtful
    };
    std::map<int, Ano> anos;
    // Where the station keeps its annual totals: as its rows in the base show, and
    // as the rows written show.
    for (const LinhaChuvas& linha : linhas) {
        if (linha.Vazio("Data"))
            continue;
        const int mes = plat::MonthOf(linha.Data());
        if (!linha.Vazio("TotalAnual"))
            (mes == 12 ? onde.emDezembro : onde.emTodoMes) = true;
        if (linha.Vazio("Total"))
            continue;
        Ano& ano = anos[plat::YearOf(linha.Data())];
        const unsigned bit = 1u << (mes - 1);
        if ((ano.meses & bit) == 0)
            ano.soma += linha.Valor("Total").AsDouble();
        ano.meses |= bit;
        if (!linha.Vazio("corrigido") && linha.Valor("corrigido").AsInteger() == 1 && !linha.Vazio("TotalStatus") &&
            linha.Valor("TotalStatus").AsInteger() == StatusDuvidoso)
            ano.duvidoso = true;
    }
    for (LinhaChuvas& linha : linhas) {
        if (linha.Vazio("Data"))
            continue;
        const bool guarda = onde.emTodoMes || (onde.emDezembro && plat::MonthOf(linha.Data()) == 12);
        const auto ano = anos.find(plat::YearOf(linha.Data()));
        const bool completo = ano != anos.end() && ano->second.meses == 0xFFFu;
        if (completo && guarda) {
            // Rounded only past the noise of adding reals.
            const double soma = std::round(ano->second.soma * 1e6) / 1e6;
            // A total no gauge gave (a year the analysis completed, or one whose months
            // it corrected) takes the status of the corrections: doubtful when one of
            // them is, else inferred. One the months still add up to keeps its own.
            if (linha.Vazio("TotalAnual") || Decimos(linha.Valor("TotalAnual").AsDouble()) != Decimos(soma))
                linha.Define("TotalAnualStatus",
                             plat::Variant(ano->second.duvidoso ? StatusDuvidoso : StatusInferido));
            linha.Define("TotalAnual", plat::Variant(soma));
        } else if (!linha.Vazio("TotalAnual")) {
            linha.Define("TotalAnual", plat::Variant::Null());
            linha.Define("TotalAnualStatus", plat::Variant::Null());
        }
    }
}

}  // namespace app
