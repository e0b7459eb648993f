// The groups of numbers filter editor (filter 3): 120 groups shown three at a
// time, block b holding groups 3b-2, 3b-1 and 3b. Each group is a set of
// numbers and a set of allowed hit counts, both stored at once. Closing (by
// cmdVolver or the title bar) checks every group and stays open on a fault.
#pragma once

#include "filters/ventanas/EditorBloquesGrupos.h"

namespace zorvandia {

class frmFiltroGRUPOS : public EditorBloquesGrupos {
    Q_OBJECT
  public:
    frmFiltroGRUPOS(Estado& estado, Plataforma& plataforma,
                    const std::bitset<kMaxNumeros>& marcados, QWidget* parent = nullptr);

  protected:
    FlagsNumeros& Numeros(int columna) override;
    Flags6& Aciertos(int columna) override;
    int16_t& Bloque() override { return estado_.Filtros.BloqueGrupos; }
    void Retitular() override;
    bool AlCerrar() override;
};

}  // namespace zorvandia
