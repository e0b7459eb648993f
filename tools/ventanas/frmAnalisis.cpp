/*
 * Shows how often each number and star appears in the final bets, as counts or as percentages. The
 * counts are worked out once in the constructor into frecuencias_. Mostrar redraws the number and
 * star tables and both bar charts from them each time the count/percent mode or the chart order
 * changes. A hidden side panel shows the star pairs as fixed text, and another button sends the
 * analysis out through VerAnalisis.
 */
#include "tools/ventanas/frmAnalisis.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "core/Juego.h"
#include "core/NombreIndexado.h"
#include "core/Traduccion.h"
#include "tools/AnalisisGrafico.h"
#include "tools/ventanas/ControlesHerramientas.h"
#include "widgets/Controles.h"
#include "widgets/GraficoBarras.h"
#include "widgets/TamanosVentanas.h"

namespace zorvandia {

using namespace Qt::StringLiterals;

namespace {

// A centred plain label with no text style of its own.
QLabel* Etiqueta(const QString& nombre, const QString& texto, QWidget* padre) {
    auto* l = new QLabel(texto, padre);
    l->setObjectName(nombre);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

// A title label from CrearTitulo, centred over its cell.
QLabel* Negrita(const QString& nombre, const QString& texto, QWidget* padre) {
    QLabel* l = CrearTitulo(padre, nombre, texto);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

}  // namespace

// Counts are computed once here from the state's final bets, limited by publicApuestasAnalizar;
// nothing recounts them later.
frmAnalisis::frmAnalisis(Estado& estado, Plataforma& plataforma, int32_t publicApuestasAnalizar,
                         QWidget* parent)
    : DialogoModal(estado.Idioma, parent),
      estado_(estado),
      plataforma_(plataforma),
      frecuencias_(ContarFrecuencias(estado.ApuestasFinales, publicApuestasAnalizar)) {
    setObjectName(u"frmAnalisis"_s);
    setWindowTitle(En(Idioma()).translate("frmAnalisis", "ANALISIS"));
    QuitarCierre();

    auto* izquierda = new QVBoxLayout;
    izquierda->addWidget(
        Negrita(u"lblTitNumeros"_s, En(Idioma()).translate("frmAnalisis", "Números"), this));
    // The numbers table has 10 columns, so kMaxNumeros cells fill rows of ten.
    izquierda->addWidget(CrearTabla(u"lblNumero"_s, u"lblN"_s, kMaxNumeros, 10, lblN_));
    izquierda->addWidget(
        Negrita(u"lblTitEstrellas"_s, En(Idioma()).translate("frmAnalisis", "Estrellas"), this));
    // The stars table has as many columns as stars, which makes a single row.
    izquierda->addWidget(
        CrearTabla(u"lblEstrella"_s, u"lblE"_s, NumEstrellas(), NumEstrellas(), lblE_));

    cmdSwitch_ = new QPushButton(u"%"_s, this);
    cmdSwitch_->setObjectName(u"cmdSwitch"_s);
    cmdSwitch_->setAutoDefault(false);
    auto* cmdVerAnalisis = CrearImagen(this, u"cmdVerAnalisis"_s, u"notebook-text"_s);
    cmdVerAnalisis->setToolTip(
        En(Idioma()).translate("frmAnalisis", "Muestra en el Bloc de Notas el análisis"));
    auto* cmdVerParejas = new QPushButton(En(Idioma()).translate("frmAnalisis", "Parejas"), this);
    cmdVerParejas->setObjectName(u"cmdVerParejas"_s);
    cmdVerParejas->setToolTip(
        En(Idioma()).translate("frmAnalisis", "Ver análisis de parejas de estrellas"));
    cmdVerParejas->setAutoDefault(false);

    picParejasEstrellas_ = new QFrame(this);
    picParejasEstrellas_->setObjectName(u"picParejasEstrellas"_s);
    picParejasEstrellas_->setFrameShape(QFrame::Box);
    auto* parejas = new QGridLayout(picParejasEstrellas_);
    parejas->addWidget(
        Negrita(u"lblEstrellas"_s, En(Idioma()).translate("frmAnalisis", "Estrellas"), this), 0, 0,
        1, 3);
    parejas->addWidget(Etiqueta(u"Label1"_s, u"Nº"_s, this), 1, 0);
    parejas->addWidget(
        Etiqueta(u"lblPareja"_s, En(Idioma()).translate("frmAnalisis", "Pareja"), this), 1, 1);
    parejas->addWidget(
        Etiqueta(u"lblVeces"_s, En(Idioma()).translate("frmAnalisis", "Veces"), this), 1, 2);
    // The pair text is built once from the same counts and never changes.
    txtParejas_ = new QPlainTextEdit(TextoParejas(frecuencias_), this);
    txtParejas_->setObjectName(u"txtParejas"_s);
    txtParejas_->setReadOnly(true);
    // A fixed-width font keeps the pair columns lined up under their headers.
    txtParejas_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    txtParejas_->setFixedSize(TamanoTexto(txtParejas_, 28, 17));
    parejas->addWidget(txtParejas_, 2, 0, 1, 3);
    auto* cmdCerrar = new QPushButton(En(Idioma()).translate("frmAnalisis", "&Cerrar"), this);
    cmdCerrar->setObjectName(u"cmdCerrar"_s);
    cmdCerrar->setAutoDefault(false);
    parejas->addWidget(cmdCerrar, 3, 2);
    // The pairs panel starts hidden; "Parejas" shows it and its own "Cerrar" hides it again.
    picParejasEstrellas_->setVisible(false);
    ReservarSitio(picParejasEstrellas_);

    auto* botones = new QHBoxLayout;
    botones->addWidget(cmdSwitch_);
    botones->addWidget(cmdVerAnalisis);
    botones->addWidget(cmdVerParejas);
    botones->addStretch();
    QPushButton* volver = CrearBotonVolver();
    botones->addWidget(volver);
    izquierda->addLayout(botones);
    auto* todo = new QHBoxLayout;
    todo->addLayout(izquierda);
    todo->addLayout(CrearGraficos());
    todo->addWidget(picParejasEstrellas_, 0, Qt::AlignTop);
    Montar(todo);

    connect(cmdSwitch_, &QPushButton::clicked, this, [this] { Cambiar(); });
    connect(cmdVerParejas, &QPushButton::clicked, this, [this] { VerParejas(true); });
    connect(cmdCerrar, &QPushButton::clicked, this, [this] { VerParejas(false); });
    connect(cmdVerAnalisis, &QToolButton::clicked, this,
            [this] { VerAnalisis(frecuencias_, estado_.Idioma, QLocale(), plataforma_); });
    // Fills tables and charts for the first time, in count mode.
    Mostrar();
}

QWidget* frmAnalisis::CrearTabla(const QString& prefijo, const QString& prefijoValor, int cantidad,
                                 int columnas, std::vector<QLabel*>& valores) {
    // Each box holds the widest value it shows (a percentage with two
    // decimals, "88.88 %"). The classic game's row of 11 stars sets the
    // tables' width; a longer row (the 12-star game) is wider, since no box
    // is narrower than its text.
    constexpr int kEspacio = 2;
    // The sample is the widest text any box shows, so every cell is sized to fit it.
    const QString muestra = TextoFrecuencia(8888, 10000, true, QLocale());
    const QSize celda = TamanoCelda(this, muestra);
    // For example, with a 60-pixel cell and 11 classic stars the row is 11 × 60 + 10 × 2 = 680
    // pixels.
    const int filaEstrellas =
        kEstrellasJuegoClasico * celda.width() + (kEstrellasJuegoClasico - 1) * kEspacio;
    const int ancho =
        std::max(celda.width(), (filaEstrellas - (columnas - 1) * kEspacio) / columnas);
    auto* panel = new QWidget(this);
    auto* rejilla = new QGridLayout(panel);
    rejilla->setSpacing(kEspacio);
    rejilla->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < cantidad; ++i) {
        // Each entry takes two grid rows, its number above and its value below. Entry 23 with 10
        // columns lands at row 4, column 3, with its value in row 5.
        const int fila = 2 * (i / columnas), columna = i % columnas;
        QLabel* n = Negrita(NombreIndexado(prefijo, i), QString::number(i + 1), panel);
        QLabel* v = Etiqueta(NombreIndexado(prefijoValor, i), QString(), panel);
        v->setFrameShape(QFrame::Box);
        // The box's own font may differ from the window's: it holds its text too.
        const QSize propia = TamanoCelda(v, muestra);
        // The height follows the box's own font, and the width is never narrower than its own
        // text.
        v->setFixedSize(std::max(ancho, propia.width()), propia.height());
        rejilla->addWidget(n, fila, columna);
        rejilla->addWidget(v, fila + 1, columna);
        // The value labels are stored in index order, so Mostrar can pair entry i with count i.
        valores.push_back(v);
    }
    return panel;
}

QLayout* frmAnalisis::CrearGraficos() {
    auto* columna = new QVBoxLayout;
    // The charts take the room the window gives them, the numbers' the most.
    grfNumeros_ = new GraficoBarras(u"grfNumeros"_s, QColor(0, 0, 192), this);
    grfEstrellas_ = new GraficoBarras(u"grfEstrellas"_s, QColor(255, 128, 128), this);
    chkOrdenarGrafico_ = new QCheckBox(
        En(Idioma()).translate("frmAnalisis", "Ordenar de más a menos frecuente"), this);
    chkOrdenarGrafico_->setObjectName(u"chkOrdenarGrafico"_s);
    // Changing the chart order redraws everything from the same counts.
    connect(chkOrdenarGrafico_, &QCheckBox::toggled, this, [this] { Mostrar(); });
    columna->addWidget(grfNumeros_, 3);
    columna->addWidget(grfEstrellas_, 2);
    columna->addWidget(chkOrdenarGrafico_);
    return columna;
}

void frmAnalisis::Mostrar() {
    const QLocale locale;
    // Each box shows its count or share of frecuencias_.apuestas, yellow when the item appeared at
    // least once and white when it never did.
    auto pintar = [&](std::vector<QLabel*>& etiquetas, const int32_t* cuentas) {
        for (size_t i = 0; i < etiquetas.size(); ++i) {
            etiquetas[i]->setText(
                TextoFrecuencia(cuentas[i], frecuencias_.apuestas, porcentajes_, locale));
            PintarFondo(etiquetas[i], cuentas[i] == 0 ? QColor(Qt::white) : QColor(255, 255, 128));
        }
    };
    pintar(lblN_, frecuencias_.numeros.data());
    pintar(lblE_, frecuencias_.estrellas.data());
    // The button names the mode it switches to: "Nº" while percentages are shown.
    cmdSwitch_->setText(porcentajes_ ? u"Nº"_s : u"%"_s);
    const bool ordenadas = chkOrdenarGrafico_->isChecked();
    // The charts' titles add " (%)" only in percentage mode.
    const QString unidad = porcentajes_ ? u" (%)"_s : QString();
    grfNumeros_->FijarTitulo(En(Idioma()).translate("frmAnalisis", "Números") + unidad);
    grfNumeros_->FijarBarras(BarrasFrecuencias(frecuencias_.numeros, frecuencias_.apuestas,
                                               porcentajes_, ordenadas, locale));
    grfEstrellas_->FijarTitulo(En(Idioma()).translate("frmAnalisis", "Estrellas") + unidad);
    grfEstrellas_->FijarBarras(BarrasFrecuencias(frecuencias_.estrellas, frecuencias_.apuestas,
                                                 porcentajes_, ordenadas, locale));
}

void frmAnalisis::Cambiar() {
    // Flips between counts and percentages, then redraws the tables and charts.
    porcentajes_ = !porcentajes_;
    Mostrar();
}

void frmAnalisis::VerParejas(bool visible) {
    // Only visibility changes; the pair text itself stays as it was built.
    picParejasEstrellas_->setVisible(visible);
}

}  // namespace zorvandia
