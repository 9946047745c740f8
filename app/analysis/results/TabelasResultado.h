#pragma once
// What the daily-value editor writes through the results window: its table dataset
// over the working table ChuvasTemp and its query over Resultado, standing on the
// month being edited. The results window implements this; tests hand in their own
// datasets.
namespace plat {
class TDataSet;
}

namespace app {

class TabelasResultado {
public:
    virtual ~TabelasResultado() = default;

    virtual plat::TDataSet& adotChuvasTemp() = 0;
    virtual plat::TDataSet& adoqResultado() = 0;

protected:
    TabelasResultado() = default;
    TabelasResultado(const TabelasResultado&) = default;
    TabelasResultado& operator=(const TabelasResultado&) = default;
};

}  // namespace app
