// The related groups filter editor (filter 8): 40 blocks shown one at a time,
// each with four subgroups of numbers and four conditions (sets of allowed hit
// counts), stored at once. It has no close box and refuses the title bar's
// close: only cmdVolver leaves, after every block is validated and the
// non-empty subgroups of each block are moved to the front.
#pragma once

#include "filters/ventanas/EditorBloquesGrupos.h"

class QLabel;

namespace zorvandia {

class frmFiltroGRURELACIONADOS : public EditorBloquesGrupos {
    Q_OBJECT
  public:
    frmFiltroGRURELACIONADOS(Estado& estado, Plataforma& plataforma,
                             const std::bitset<kMaxNumeros>& marcados, QWidget* parent = nullptr);

  protected:
    FlagsNumeros& Numeros(int columna) override;
    Flags6& Aciertos(int columna) override;
    int16_t& Bloque() override { return estado_.Filtros.BloqueGruposRelacionados; }
    void Retitular() override;
    bool AlCerrar() override;

  private:
    QLabel* tituloBloque_ = nullptr;  // lblNumeroGrupo
};

}  // namespace zorvandia
