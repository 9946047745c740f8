#include "tests/app/analysis/results/ModeloResultado.h"

#include <cmath>

namespace app::test::modelo {

std::int64_t EmDecimos(double v) { return std::llround(v * 10); }

bool Corrigida(const std::string& a2) { return a2 == "*" || a2 == "d"; }
bool Mantida(const Linha& l) { return l.gravar && Corrigida(l.a2); }
int Estado(const std::string& a2) { return a2 == "d" ? 3 : 2; }

std::vector<std::string> Modelo::MesesDa(const Linha& l) const
{
    if (!anual)
        return {l.data};
    std::vector<std::string> meses;
    for (int m = 1; m <= 12; ++m)
        meses.push_back(l.data.substr(0, 5) + (m < 10 ? "0" : "") + std::to_string(m) + l.data.substr(7));
    return meses;
}

void Modelo::Posta(Linha& l)
{
    if (std::abs(l.ocorr2.value_or(0) - l.observd.value_or(0)) > 1e-9 && !Corrigida(l.a2))
        l.a2 = "*";
    if (!Corrigida(l.a2))
        l.gravar = false;
}

void Modelo::Salva()
{
    for (auto it = meses.begin(); it != meses.end();) {
        MesTemp& m = it->second;
        if (m.existe && !m.temBase) {
            it = meses.erase(it);
            continue;
        }
        if (m.existe && !m.compat) {
            if (anual) {
                m.temp.anual = m.base.anual;
                m.temp.statusAnual = m.base.statusAnual;
            } else {
                m.temp.total = m.base.total;
                m.temp.status = m.base.status;
            }
        }
        m.corrigido = false;
        ++it;
    }
    for (const Linha& l : linhas) {
        if (!Mantida(l))
            continue;
        for (const std::string& data : MesesDa(l)) {
            MesTemp& m = meses[data];
            m.existe = true;
            if (anual) {
                m.temp.anual = l.ocorr2;
                m.temp.statusAnual = Estado(l.a2);
            } else {
                m.temp.total = l.ocorr2;
                m.temp.status = Estado(l.a2);
            }
            m.corrigido = true;
        }
    }
    salvas = true;
}

void Modelo::VoltaAsSalvas()
{
    for (Linha& l : linhas) {
        const auto it = meses.find(l.data);
        const bool salva = it != meses.end() && it->second.existe && it->second.corrigido;
        if (!salva && !Mantida(l))
            continue;
        if (salva) {
            const LinhaMes& t = it->second.temp;
            l.ocorr2 = anual ? t.anual : t.total;
            l.a2 = (anual ? t.statusAnual : t.status) == 3 ? "d" : "*";
        }
        l.gravar = salva;
    }
}

bool Modelo::Diferem() const
{
    for (const Linha& l : linhas)
        for (const std::string& data : MesesDa(l)) {
            const auto it = meses.find(data);
            const bool salva = it != meses.end() && it->second.existe && it->second.corrigido;
            if (salva != Mantida(l))
                return true;
            if (!salva)
                continue;
            const LinhaMes& t = it->second.temp;
            const std::optional<double>& valor = anual ? t.anual : t.total;
            if (valor.has_value() != l.ocorr2.has_value() || (valor && std::abs(*valor - *l.ocorr2) > 1e-9) ||
                (anual ? t.statusAnual : t.status) != Estado(l.a2))
                return true;
        }
    return false;
}

std::optional<LinhaMes> Modelo::Escrita(const std::string& data) const
{
    const auto it = meses.find(data);
    if (it == meses.end())
        return std::nullopt;
    const MesTemp& m = it->second;
    if (m.existe && m.corrigido) {
        if (anual)
            return m.temp;
        LinhaMes l;
        l.total = m.temp.total;
        l.status = m.temp.status;
        std::int64_t soma = 0;
        bool algum = false;
        for (const Decimos& d : m.temp.dias)
            if (d) {
                soma += *d;
                algum = true;
            }
        // Reconciled days are kept while they still add up to the kept total.
        if (m.compat && (!algum || (l.total && soma == EmDecimos(*l.total)))) {
            l.dias = m.temp.dias;
            for (const Decimos& d : l.dias)
                if (d && (!l.maxima || *d > *l.maxima))
                    l.maxima = d;
            if (!l.maxima)
                l.maxima = m.temp.maxima;
        }
        return l;
    }
    if (m.temBase)
        return m.base;
    return std::nullopt;
}

std::string Modelo::Inicio() const
{
    if (linhas.empty())
        return {};
    return anual ? linhas.front().data.substr(0, 4) + "-01-01" : linhas.front().data;
}

std::string Modelo::Fim() const
{
    if (linhas.empty())
        return {};
    return anual ? linhas.back().data.substr(0, 4) + "-12-31" : linhas.back().data;
}

}  // namespace app::test::modelo
