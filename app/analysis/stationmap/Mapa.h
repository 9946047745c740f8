#pragma once
// The station map window: the station under analysis and the stations that matter
// for it on the sub-basin map, coloured by role, with a hint naming the station
// under the mouse. Opened from the set-up window (with the suggested stations) and
// from the results window (the supports only, the hint adding the month's total).
// Modeless and on top; at most one exists, reached as FMapa() and freed by
// FecharMapa() before another window opens, a calculation starts or its opener closes.
//
// The lists it shows belong to the set-up window; the map holds them by weak
// reference and reads them afresh on "&Atualizar", so a list freed under it reads
// as empty instead of being read after it is gone.
#include <memory>
#include <string>

#include "platform/map/MapGeometry.h"
#include "platform/rtl/text/DateTime.h"
#include "platform/rtl/text/StringList.h"
#include "platform/ui/core/Forms.h"

namespace plat {
class TADOQuery;
class TMap;
class TMenuItem;
class TPanel;
class TPopupMenu;
class MapLayer;
}  // namespace plat

namespace app {

class TfrmMain;

// What the map window reads of the results window in results mode.
class FonteResultadosMapa {
public:
    virtual ~FonteResultadosMapa() = default;
    virtual std::string CodigoEstacao() const = 0;
    virtual std::string CamadaEstacoes() const = 0;
    // The date of the results grid's current row; false when there is none.
    virtual bool DataAtual(plat::TDateTime& data) const = 0;

protected:
    FonteResultadosMapa() = default;
    FonteResultadosMapa(const FonteResultadosMapa&) = default;
    FonteResultadosMapa& operator=(const FonteResultadosMapa&) = default;
};

using TListaGuardada = std::weak_ptr<const plat::TStringList>;

class TFMapa : public plat::TForm {
public:
    explicit TFMapa(plat::TComponent* owner);
    ~TFMapa() override;

    void DefinirCamadaEstacoes(const std::string& camada) { CamadaEstacoes = camada; }
    // Builds the map and shows the window; false, showing nothing, when the map
    // folder or the station layer cannot be read.
    bool MostrarMapa();

    plat::MapShape Pontos;
    std::string CamadaEstacoes;
    TListaGuardada Sugeridas;
    TListaGuardada Apoios;
    // Parallel to Apoios: "True" for a tested support, else "False". From the
    // set-up window the map's own list of its check marks; from the results window
    // the set-up window's list.
    TListaGuardada Participantes;
    bool MostrarSugeridas = false;
    bool MostrarTotalMensal = false;
    std::string CodigoEstacao;
    // The results window in results mode; it owns the map window, so it outlives it.
    const FonteResultadosMapa* Resultados = nullptr;

    // Follows the set-up window: its candidates and supports, and the check marks of
    // its support list, read again by "&Atualizar" while that window lives.
    void AcompanharAnalise(TfrmMain& main);

    void FormShow(plat::TObject* Sender);
    void FormClose(plat::TObject* Sender, plat::TCloseAction& Action);
    void Atualizar1Click(plat::TObject* Sender);
    void Imprimirmapa1Click(plat::TObject* Sender);
    void Map1MouseMove(plat::TObject* Sender, int Button, int Shift, int X, int Y);

    plat::TMap* Map1;
    // The colour code under the map, whole whatever the window manager does with
    // the caption that also states it.
    plat::TPanel* pnlLegenda;
    plat::TPopupMenu* PopupMenu1;
    plat::TMenuItem* Atualizar1;
    plat::TMenuItem* Imprimirmapa1;
    plat::TADOQuery* QryBuscaDados;

    // The colours of the roles, as the layer's renderer draws them.
    static constexpr std::uint32_t CorEstacao = 0x80FFFF;
    static constexpr std::uint32_t CorSugerida = 0x800000;
    static constexpr std::uint32_t CorTestada = 0x008000;
    static constexpr std::uint32_t CorNaoTestada = 0x0000FF;

private:
    // The marks of the set-up window's support list, now (none once it is gone).
    void LeMarcas();
    // Renderer, filter and points from the lists' current contents.
    void MontaEstacoes(plat::MapLayer& estacoes);
    std::shared_ptr<plat::MapLayer> CamadaDeEstacoes() const;
    std::string TotalMensal(int codigo);

    std::weak_ptr<TfrmMain*> analise_;
    std::shared_ptr<plat::TStringList> marcas_;
};

// The map window while one exists.
TFMapa* FMapa();
// Frees the map window when one is shown; FMapa() is then none.
void FecharMapa();
// Opening from the set-up window: the candidates, the supports and their marks.
void AbrirMapaDaAnalise(TfrmMain& main);
// Opening from the results window (owner): the supports only, with the month's total.
void AbrirMapaDosResultados(TfrmMain& main, plat::TComponent* owner, const FonteResultadosMapa& resultados);

}  // namespace app
