/*
 * Builds the distances editor. Each entry of kPares gets a label and a minimum and a maximum box.
 * Below them come the sorted check box and one width label for each of the first
 * kNumAnchosDistancia pairs. Cargar fills everything from the settings during construction. While
 * the user edits, focus leaving a watched box recomputes that pair's width. AlCerrar gathers every
 * box, the check box and the widths into EntradaDistancias and lets ValidarDistancias decide; an
 * error is shown through the platform.
 */
#include "filters/ventanas/frmFiltroDISTANCIAS.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "core/Filtros.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "widgets/FiltroTeclasQt.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

struct TextosPar {
    const char* sufijo;  // of the control names: lbl12, txtDistancia12Min, ...
    const char* texto;   // the label's Spanish source
};

// Row p of this table, minimos_[p], maximos_[p], diferencias_[p] and kDistanciasMinimas/Maximas[p]
// all refer to the same pair, so their orders must agree.
constexpr std::array<TextosPar, kNumParesDistancia> kPares{{
    {"12", QT_TRANSLATE_NOOP("frmFiltroDISTANCIAS", "Números 1 y 2 :         -")},
    {"23", QT_TRANSLATE_NOOP("frmFiltroDISTANCIAS", "Números 2 y 3 :         -")},
    {"34", QT_TRANSLATE_NOOP("frmFiltroDISTANCIAS", "Números 3 y 4 :         -")},
    {"45", QT_TRANSLATE_NOOP("frmFiltroDISTANCIAS", "Números 4 y 5 :         -")},
    {"15", QT_TRANSLATE_NOOP("frmFiltroDISTANCIAS", "General (números del 1 al 5) :         -")},
}};

QLineEdit* CrearCajaDistancia(QWidget* padre, const QString& nombre) {
    auto* caja = new QLineEdit(padre);
    caja->setObjectName(nombre);
    // The box is wide enough for three digits plus a margin, right-aligned like the numbers it
    // holds.
    caja->setFixedWidth(caja->fontMetrics().horizontalAdvance(u"000"_s) + 12);
    caja->setAlignment(Qt::AlignRight);
    return caja;
}

}  // namespace

frmFiltroDISTANCIAS::frmFiltroDISTANCIAS(Estado& estado, Plataforma& plataforma, QWidget* parent)
    : DialogoFiltro(estado, Filtro::Distancias, parent), plataforma_(plataforma) {
    setObjectName(u"frmFiltroDISTANCIAS"_s);
    setWindowTitle(En(Idioma()).translate("frmFiltroDISTANCIAS", "DISTANCIAS"));

    // One key filter serves every box; Pitar and ActivarFiltro are its two callbacks, and each box
    // is registered below with Vigilar.
    auto* teclas = new FiltroTeclasNumericas(
        kModoDigitos, [this] { Pitar(); }, [this] { ActivarFiltro(); }, this);

    auto* rejilla = new QGridLayout;
    // The heading spans columns 1 and 2, over the Min and Max boxes.
    rejilla->addWidget(new QLabel(u"Min.    Max."_s, this), 0, 1, 1, 2, Qt::AlignCenter);
    for (int p = 0; p < kNumParesDistancia; ++p) {
        const TextosPar& t = kPares[static_cast<size_t>(p)];
        const QString sufijo = QString::fromLatin1(t.sufijo);
        auto* etiqueta = new QLabel(En(Idioma()).texto("frmFiltroDISTANCIAS", t.texto), this);
        etiqueta->setObjectName(u"lbl"_s + sufijo);
        etiqueta->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        QLineEdit* minimo = CrearCajaDistancia(this, u"txtDistancia"_s + sufijo + u"Min"_s);
        QLineEdit* maximo = CrearCajaDistancia(this, u"txtDistancia"_s + sufijo + u"Max"_s);
        for (QLineEdit* caja : {minimo, maximo}) {
            teclas->Vigilar(caja);
            // Two characters at most for what the user types. Not maxLength,
            // which would also cut a longer value loaded from a file and
            // store it changed on closing.
            caja->setValidator(
                new QRegularExpressionValidator(QRegularExpression(u"[0-9]{0,2}"_s), caja));
            // Only the boxes of pairs that have a width label get this window as their event
            // filter, because eventFilter writes diferencias_[p].
            if (p < kNumAnchosDistancia) caja->installEventFilter(this);
        }
        minimos_[static_cast<size_t>(p)] = minimo;
        maximos_[static_cast<size_t>(p)] = maximo;
        // Row 0 holds the heading, so pair p goes in grid row p+1 and the sorted check box in row
        // kNumParesDistancia+1.
        rejilla->addWidget(etiqueta, p + 1, 0);
        rejilla->addWidget(minimo, p + 1, 1);
        rejilla->addWidget(maximo, p + 1, 2);
    }

    auto* tituloOrdenadas =
        new QLabel(En(Idioma()).translate("frmFiltroDISTANCIAS", "Distancias Ordenadas :"), this);
    tituloOrdenadas->setObjectName(u"lblDistanciasOrdenadas"_s);
    tituloOrdenadas->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ordenadas_ = new QCheckBox(this);
    ordenadas_->setObjectName(u"chkOrdenadas"_s);
    rejilla->addWidget(tituloOrdenadas, kNumParesDistancia + 1, 0);
    rejilla->addWidget(ordenadas_, kNumParesDistancia + 1, 1);

    // Widths of the four consecutive intervals, under their fixed heading.
    auto* anchos = new QGridLayout;
    for (int k = 0; k < kNumAnchosDistancia; ++k) {
        auto* cabecera = new QLabel(QString::number(k + 1), this);
        auto* diferencia = new QLabel(this);
        diferencia->setObjectName(NombreIndexado(u"lblDiferencia"_s, k));
        diferencia->setAlignment(Qt::AlignCenter);
        diferencia->setFrameShape(QFrame::Panel);
        diferencia->setFrameShadow(QFrame::Sunken);
        // The label is at least as wide as two digits.
        diferencia->setMinimumWidth(TamanoCelda(diferencia, u"00"_s).width());
        anchos->addWidget(cabecera, 0, k, Qt::AlignCenter);
        anchos->addWidget(diferencia, 1, k);
        diferencias_[static_cast<size_t>(k)] = diferencia;
    }

    auto* pie = new QHBoxLayout;
    pie->addLayout(anchos);
    pie->addStretch();
    pie->addWidget(CrearBotonVolver(), 0, Qt::AlignBottom);

    auto* columna = new QVBoxLayout;
    columna->addLayout(rejilla);
    columna->addLayout(pie);
    Montar(columna);

    // Runs last, because it writes into every box and width label built above.
    Cargar();
}

void frmFiltroDISTANCIAS::Cargar() {
    const ConfiguracionFiltros& f = estado_.Filtros;
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        // f.*kDistanciasMinimas[p] reads whichever settings member the pointer table names for
        // pair p.
        minimos_[p]->setText(QString::number(f.*kDistanciasMinimas[p]));
        maximos_[p]->setText(QString::number(f.*kDistanciasMaximas[p]));
    }
    ordenadas_->setChecked(f.DistanciasOrdenadas == 1);
    for (size_t k = 0; k < kNumAnchosDistancia; ++k) {
        // Initial widths are the stored maximum minus the stored minimum. For example, a minimum
        // of 3 and a maximum of 10 show 7.
        diferencias_[k]->setText(
            QString::number(f.*kDistanciasMaximas[k] - f.*kDistanciasMinimas[k]));
    }
}

void frmFiltroDISTANCIAS::ActualizarDiferencia(int par) {
    const auto p = static_cast<size_t>(par);
    // When AnchoDistancia returns no value, the label keeps its previous text.
    if (const auto ancho = AnchoDistancia(minimos_[p]->text(), maximos_[p]->text()))
        diferencias_[p]->setText(QString::number(*ancho));
}

bool frmFiltroDISTANCIAS::eventFilter(QObject* objeto, QEvent* evento) {
    // Only FocusOut events from the boxes of the first kNumAnchosDistancia pairs trigger an
    // update. Every event then goes on to the base filter, whose result is returned.
    if (evento->type() == QEvent::FocusOut) {
        for (int p = 0; p < kNumAnchosDistancia; ++p) {
            const auto i = static_cast<size_t>(p);
            if (objeto == minimos_[i] || objeto == maximos_[i]) ActualizarDiferencia(p);
        }
    }
    return DialogoFiltro::eventFilter(objeto, evento);
}

bool frmFiltroDISTANCIAS::AlCerrar() {
    EntradaDistancias entrada;
    for (size_t p = 0; p < kNumParesDistancia; ++p) {
        entrada.minimos[p] = minimos_[p]->text();
        entrada.maximos[p] = maximos_[p]->text();
    }
    entrada.ordenadas = ordenadas_->isChecked();
    // The widths handed to validation are the labels' texts as last shown, parsed with toInt.
    for (size_t k = 0; k < kNumAnchosDistancia; ++k)
        entrada.anchos[k] = diferencias_[k]->text().toInt();

    // An empty error means the input passed. Any other text is shown as an error, and false is
    // returned to the caller.
    const QString error = ValidarDistancias(entrada, estado_.Filtros, estado_.Idioma);
    if (error.isEmpty()) return true;
    plataforma_.MostrarMensaje(error, Icono::Error);
    return false;
}

}  // namespace zorvandia
