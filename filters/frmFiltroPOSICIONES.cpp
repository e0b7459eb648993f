#include "filters/frmFiltroPOSICIONES.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/LogicaPrincipal.h"
#include "ui/RejillaNumeros.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {
constexpr int kFiltro = 9;
constexpr int kBolas = 5;

// Grid prefixes of balls 1..5.
QString Prefijo(int p) {
    return p == 1 ? u"lblNumero"_s : u"lblNumero_G"_s + QString::number(p);
}
}  // namespace

frmFiltroPOSICIONES::frmFiltroPOSICIONES(Estado& estado, const std::bitset<kMaxNumeros>& marcados,
                                         QWidget* parent)
    : DialogoFiltro(estado, kFiltro, parent) {
    setObjectName(u"frmFiltroPOSICIONES"_s);
    setWindowTitle(Texto(u"POSICIONES"_s, u"POSITIONS"_s));
    auto* bolas = new QHBoxLayout;
    for (int p = 1; p <= kBolas; ++p) {
        auto* titulo = new QLabel(Texto(u"BOLA "_s, u"BALL "_s) + QString::number(p), this);
        titulo->setObjectName(NombreIndexado(u"lblTitBola"_s, p - 1));
        QFont negrita = titulo->font();
        negrita.setBold(true);
        titulo->setFont(negrita);
        auto* limpiar = new QToolButton(this);
        limpiar->setObjectName(NombreIndexado(u"imgININumeros"_s, p - 1));
        limpiar->setAutoRaise(true);
        limpiar->setIcon(style()->standardIcon(QStyle::SP_DialogResetButton));
        if (limpiar->icon().isNull()) limpiar->setText(u"-"_s);
        limpiar->setCursor(Qt::PointingHandCursor);
        connect(limpiar, &QToolButton::clicked, this, [this, p] { Limpiar(p); });

        auto* rejilla =
            new RejillaNumeros(Prefijo(p), kMaxNumeros, 10, 5, false, EstiloNumeros(), this);
        connect(rejilla, &RejillaNumeros::Pulsado, this, [this, p](int i) { Pulsar(p, i); });
        rejillas_[static_cast<size_t>(p - 1)] = rejilla;

        auto* cabecera = new QHBoxLayout;
        cabecera->addWidget(titulo);
        cabecera->addStretch();
        cabecera->addWidget(limpiar);
        auto* columna = new QVBoxLayout;
        columna->addLayout(cabecera);
        columna->addWidget(rejilla);
        bolas->addLayout(columna);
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
    for (size_t i = 0; i < kMaxNumeros; ++i) habilitados.set(i, marcados.test(i));
    for (int p = 1; p <= kBolas; ++p) {
        RejillaNumeros* rejilla = Rejilla(p);
        rejilla->HabilitarSolo(habilitados);
        FlagsNumeros& posicion = estado_.Filtros.Posiciones[static_cast<size_t>(p)];
        for (int v = 1; v <= kMaxNumeros; ++v) {
            const bool marcado = posicion[static_cast<size_t>(v)] == 1 && marcados.test(v - 1);
            posicion[static_cast<size_t>(v)] = marcado ? 1 : 0;
            rejilla->Marcar(v - 1, marcado);
        }
    }
}

void frmFiltroPOSICIONES::Guardar(int p) {
    FlagsNumeros& posicion = estado_.Filtros.Posiciones[static_cast<size_t>(p)];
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
