/*
 * Builds the dialog of filter 9: one number grid per ball position 1 to 5, each with a clear
 * button. The grids enable only the numbers set in marcados, and Cargar also drops any number
 * outside them from Posiciones. A click toggles one cell, rewrites the whole position from its
 * grid and marks the filter active. Clearing rewrites the position without marking it.
 */
#include "filters/frmFiltroPOSICIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/LogicaPrincipal.h"
#include "ui/RejillaNumeros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltro = 9;
constexpr int kBolas = 5;
}  // namespace

frmFiltroPOSICIONES::frmFiltroPOSICIONES(Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                                         QWidget* parent)
    : DialogoFiltro(estado, kFiltro, parent) {
    setObjectName(u"frmFiltroPOSICIONES"_s);
    setWindowTitle(Texto(u"POSICIONES"_s, u"POSITIONS"_s));
    auto* bolas = new QHBoxLayout;
    // p is 1-based like the Posiciones index; widget names and the rejillas_ slot use p - 1.
    for (int p = 1; p <= kBolas; ++p) {
        auto* titulo = CrearTitulo(this, NombreIndexado(u"lblTitBola"_s, p - 1),
                                   Texto(u"BOLA "_s, u"BALL "_s) + QString::number(p));
        QToolButton* limpiar = CrearBotonLimpiar(this, p - 1);
        connect(limpiar, &QToolButton::clicked, this, [this, p] { Limpiar(p); });

        auto* rejilla = new RejillaNumeros(PrefijoRejilla(p - 1), kMaxNumeros, 10, 5, false,
                                           EstiloNumeros(), this);
        connect(rejilla, &RejillaNumeros::Pulsado, this, [this, p](int i) { Pulsar(p, i); });
        rejillas_[static_cast<size_t>(p - 1)] = rejilla;

        bolas->addLayout(ColumnaRejilla(titulo, limpiar, rejilla));
        if (p < kBolas) bolas->addSpacing(10);
    }
    Cargar(marcados);

    auto* columna = new QVBoxLayout;
    columna->addLayout(bolas);
    columna->addWidget(CrearBotonVolver(), 0, Qt::AlignRight);
    Montar(columna);
}

void frmFiltroPOSICIONES::Cargar(const std::bitset<kMaxNumeros>& marcados) {
    Marcas64 habilitados;
    // Copied bit by bit because the grid takes a Marcas64, not the bitset.
    for (size_t i = 0; i < kMaxNumeros; ++i) habilitados.set(i, marcados.test(i));
    for (int p = 1; p <= kBolas; ++p) {
        RejillaNumeros* rejilla = Rejilla(p);
        rejilla->HabilitarSolo(habilitados);
        FlagsNumeros& posicion = estado_.Filtros.Posiciones[static_cast<size_t>(p)];
        for (int v = 1; v <= kMaxNumeros; ++v) {
            // A number stays only if it is saved and still in marcados. A position holding 7, with
            // 7 no longer marked, loses it in the settings too.
            const bool marcado = posicion[static_cast<size_t>(v)] == 1 && marcados.test(v - 1);
            posicion[static_cast<size_t>(v)] = marcado ? 1 : 0;
            rejilla->Marcar(v - 1, marcado);
        }
    }
}

void frmFiltroPOSICIONES::Guardar(int p) {
    FlagsNumeros& posicion = estado_.Filtros.Posiciones[static_cast<size_t>(p)];
    // Values 1..kMaxNumeros are read from cells 0..kMaxNumeros-1; index 0 of the position is not
    // written.
    for (int v = 1; v <= kMaxNumeros; ++v)
        posicion[static_cast<size_t>(v)] = Rejilla(p)->EstaMarcado(v - 1) ? 1 : 0;
}

void frmFiltroPOSICIONES::Pulsar(int p, int i) {
    Rejilla(p)->Marcar(i, !Rejilla(p)->EstaMarcado(i));
    Guardar(p);
    ActivarFiltro();
}

void frmFiltroPOSICIONES::Limpiar(int p) {
    Rejilla(p)->FijarMarcas({});
    Guardar(p);
}

}  // namespace zorvandia
