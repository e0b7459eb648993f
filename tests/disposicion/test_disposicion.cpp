// The source tree keeps its layout: logic folders never include a window or
// widget header (quoted, or a Qt Widgets header in angle brackets), folders
// include only their own layer or the layers below it in the declared order
// core <- filters <- engine <- files <- tools <- print <- ui <- windows <- cli,
// and no two folders include each other around a circle. Reads the sources as
// text; nothing is compiled. Each failure names the file, line and include.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kRaiz = ZORVANDIA_SOURCE_DIR;
const std::vector<std::string> kCarpetasProducto = {"core",  "filters", "engine",  "files", "tools",
                                                    "print", "ui",      "widgets", "cli"};
// The logic layers, lowest first; the windows come next, the CLI last.
const std::vector<std::string> kCapasLogica = {"core",  "filters", "engine", "files",
                                               "tools", "print",   "ui"};
const std::string kOrdenDeclarado =
    "core <- filters <- engine <- files <- tools <- print <- ui <- windows <- cli";

// The widget classes of Qt Print Support (its other headers are not widgets).
const std::set<std::string> kWidgetsImpresion = {"QAbstractPrintDialog", "QPageSetupDialog",
                                                 "QPrintDialog", "QPrintPreviewDialog",
                                                 "QPrintPreviewWidget"};

using Grafo = std::map<std::string, std::set<std::string>>;

// One #include of a source file. `carpeta` is the includer's folder; a quoted
// "folder/File.h" gives `destino` = folder; an angle-bracket one gives
// `cabecera` = what is between the brackets. `texto` is the include as written.
struct Inclusion {
    std::string fichero;
    int linea = 0;
    std::string carpeta;
    std::string destino;
    std::string cabecera;
    std::string texto;

    std::string Donde() const {
        return fichero + ":" + std::to_string(linea) + ": #include " + texto;
    }
};

bool EsVentana(const std::string& carpeta) {
    return carpeta.ends_with("/ventanas") || carpeta == "widgets";
}

bool EsLogica(const std::string& carpeta) {
    return !EsVentana(carpeta) && carpeta != "cli";
}

// The folder's place in the declared order; -1 for a folder outside it.
int Capa(const std::string& carpeta) {
    if (EsVentana(carpeta)) return int(kCapasLogica.size());
    if (carpeta == "cli") return int(kCapasLogica.size()) + 1;
    const auto it = std::find(kCapasLogica.begin(), kCapasLogica.end(), carpeta);
    return it == kCapasLogica.end() ? -1 : int(it - kCapasLogica.begin());
}

// Every include of the product's files under `raiz`.
std::vector<Inclusion> LeerInclusiones(const fs::path& raiz) {
    static const std::regex comillas(R"re(^\s*#\s*include\s*("(.+)/[^/"]+"))re");
    static const std::regex angulos(R"re(^\s*#\s*include\s*(<([^>]+)>))re");
    std::vector<Inclusion> inclusiones;
    for (const std::string& carpetaRaiz : kCarpetasProducto) {
        if (!fs::exists(raiz / carpetaRaiz)) continue;
        for (const auto& e : fs::recursive_directory_iterator(raiz / carpetaRaiz)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            Inclusion base;
            base.fichero = e.path().lexically_relative(raiz).string();
            base.carpeta = e.path().parent_path().lexically_relative(raiz).string();
            std::ifstream entrada(e.path());
            std::string linea;
            std::smatch m;
            for (int n = 1; std::getline(entrada, linea); ++n) {
                Inclusion i = base;
                i.linea = n;
                if (std::regex_search(linea, m, comillas))
                    i.destino = m[2].str();
                else if (std::regex_search(linea, m, angulos))
                    i.cabecera = m[2].str();
                else
                    continue;
                i.texto = m[1].str();
                inclusiones.push_back(i);
            }
        }
    }
    return inclusiones;
}

// Folder -> the folders its files include (itself left out).
Grafo GrafoDe(const std::vector<Inclusion>& inclusiones) {
    Grafo grafo;
    for (const Inclusion& i : inclusiones) {
        grafo[i.carpeta];
        if (!i.destino.empty() && i.destino != i.carpeta) grafo[i.carpeta].insert(i.destino);
    }
    return grafo;
}

// The Qt Widgets headers: the file names in Qt's QtWidgets include folder.
std::set<std::string> CabecerasWidgets() {
    std::set<std::string> nombres;
    const fs::path carpeta = ZORVANDIA_QTWIDGETS_DIR;
    if (fs::is_directory(carpeta))
        for (const auto& e : fs::directory_iterator(carpeta))
            nombres.insert(e.path().filename().string());
    return nombres;
}

bool EsCabeceraWidgets(const std::string& cabecera, const std::set<std::string>& widgets) {
    const auto barra = cabecera.find('/');
    const std::string modulo = barra == std::string::npos ? cabecera : cabecera.substr(0, barra);
    const std::string clase = barra == std::string::npos ? cabecera : cabecera.substr(barra + 1);
    if (modulo == "QtWidgets") return true;
    if (modulo != clase && modulo != "QtPrintSupport") return false;
    return widgets.contains(clase) || kWidgetsImpresion.contains(clase);
}

// Includes of a logic folder that reach a window folder or a Widgets header.
std::vector<std::string> VentanasEnLogica(const std::vector<Inclusion>& inclusiones,
                                          const std::set<std::string>& widgets) {
    std::vector<std::string> fallos;
    for (const Inclusion& i : inclusiones) {
        if (!EsLogica(i.carpeta)) continue;
        if (!i.destino.empty() && EsVentana(i.destino))
            fallos.push_back(i.Donde() + " (a window header in a logic folder)");
        if (!i.cabecera.empty() && EsCabeceraWidgets(i.cabecera, widgets))
            fallos.push_back(i.Donde() + " (a Qt Widgets header in a logic folder)");
    }
    return fallos;
}

// Quoted includes of a folder above the includer's layer, or of a folder
// outside the declared order.
std::vector<std::string> FueraDeOrden(const std::vector<Inclusion>& inclusiones) {
    std::vector<std::string> fallos;
    for (const Inclusion& i : inclusiones) {
        if (i.destino.empty() || i.destino == i.carpeta) continue;
        const int desde = Capa(i.carpeta), hacia = Capa(i.destino);
        if (desde < 0 || hacia < 0 || hacia > desde)
            fallos.push_back(i.Donde() + " (" + i.carpeta + " may not include " + i.destino + ": " +
                             kOrdenDeclarado + ")");
    }
    return fallos;
}

// A circle of folders as "a -> b -> a", or empty when there is none.
std::string BuscarCirculo(const Grafo& grafo) {
    std::map<std::string, int> color;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> camino;
    std::string circulo;
    std::function<bool(const std::string&)> visitar = [&](const std::string& n) {
        color[n] = 1;
        camino.push_back(n);
        const auto it = grafo.find(n);
        if (it != grafo.end())
            for (const std::string& d : it->second) {
                if (color[d] == 1) {
                    auto inicio = std::find(camino.begin(), camino.end(), d);
                    for (auto p = inicio; p != camino.end(); ++p) circulo += *p + " -> ";
                    circulo += d;
                    return true;
                }
                if (color[d] == 0 && visitar(d)) return true;
            }
        camino.pop_back();
        color[n] = 2;
        return false;
    };
    for (const auto& [n, _] : grafo)
        if (color[n] == 0 && visitar(n)) return circulo;
    return {};
}

std::string Lineas(const std::vector<std::string>& fallos) {
    std::string t;
    for (const std::string& f : fallos) t += f + "\n";
    return t;
}

TEST(Disposicion, LaLogicaNoIncluyeVentanasNiWidgets) {
    const std::vector<Inclusion> inclusiones = LeerInclusiones(kRaiz);
    ASSERT_FALSE(inclusiones.empty());
    const std::set<std::string> widgets = CabecerasWidgets();
    ASSERT_TRUE(widgets.contains("QDialog") && widgets.contains("QWidget"))
        << "the Qt Widgets headers were not found in " << ZORVANDIA_QTWIDGETS_DIR;
    EXPECT_EQ(Lineas(VentanasEnLogica(inclusiones, widgets)), "");
}

TEST(Disposicion, LasCarpetasSiguenElOrdenDeclarado) {
    EXPECT_EQ(Lineas(FueraDeOrden(LeerInclusiones(kRaiz))), "");
}

TEST(Disposicion, LasCarpetasNoSeIncluyenEnCirculo) {
    EXPECT_EQ(BuscarCirculo(GrafoDe(LeerInclusiones(kRaiz))), "");
}

// The checks themselves, on small graphs: a circle is found, a layered
// graph passes, a logic folder reaching a window folder is a window include.
TEST(Disposicion, ComprobacionesSobreGrafosPequenos) {
    EXPECT_EQ(BuscarCirculo({{"core", {}}, {"files", {"core"}}, {"ui/ventanas", {"files"}}}), "");
    EXPECT_EQ(BuscarCirculo({{"core", {"filters"}}, {"filters", {"core"}}}),
              "core -> filters -> core");
    EXPECT_EQ(BuscarCirculo({{"a", {"b"}}, {"b", {"c"}}, {"c", {"a"}}}), "a -> b -> c -> a");
    EXPECT_TRUE(EsVentana("tools/ventanas"));
    EXPECT_TRUE(EsVentana("widgets"));
    EXPECT_TRUE(EsLogica("engine"));
    EXPECT_FALSE(EsLogica("cli"));
}

// A small source tree written for the test, one file per case.
class ArbolPequeno : public testing::Test {
  protected:
    void SetUp() override {
        raiz_ = fs::temp_directory_path() /
                ("zorvandia_disposicion_" +
                 std::string(testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(raiz_);
    }
    void TearDown() override { fs::remove_all(raiz_); }
    void Fichero(const std::string& ruta, const std::string& texto) {
        fs::create_directories((raiz_ / ruta).parent_path());
        std::ofstream(raiz_ / ruta) << texto;
    }
    std::vector<Inclusion> Leer() const { return LeerInclusiones(raiz_); }

    fs::path raiz_;
};

// Widgets headers in angle brackets are caught in logic folders (bare class,
// module path, Print Support dialog) and allowed in windows; Qt Gui and Core
// headers pass.
TEST_F(ArbolPequeno, CabecerasWidgetsEntreAngulos) {
    Fichero("core/Bien.h", "#include <QString>\n#include <QPainter>\n#include <QtCore/QList>\n");
    Fichero("engine/Dialogo.cpp", "#include <vector>\n#include <QDialog>\n");
    Fichero("files/Etiqueta.h", "  #  include <QtWidgets/QLabel>\n");
    Fichero("print/Impresion.cpp", "#include <QPrinter>\n#include <QPrintDialog>\n");
    Fichero("tools/ventanas/frmX.cpp", "#include <QWidget>\n#include <QtWidgets/QLabel>\n");
    Fichero("widgets/Rejilla.h", "#include <QDialog>\n");
    const std::set<std::string> widgets = {"QDialog", "QLabel", "QWidget"};
    EXPECT_EQ(Lineas(VentanasEnLogica(Leer(), widgets)),
              "engine/Dialogo.cpp:2: #include <QDialog> (a Qt Widgets header in a logic folder)\n"
              "files/Etiqueta.h:1: #include <QtWidgets/QLabel> (a Qt Widgets header in a logic "
              "folder)\n"
              "print/Impresion.cpp:2: #include <QPrintDialog> (a Qt Widgets header in a logic "
              "folder)\n");
}

// A folder including one of a higher layer (or one outside the order) is
// named with the include; the same layer, lower layers and windows among
// themselves pass; no circle is needed for the fault to show.
TEST_F(ArbolPequeno, InclusionesFueraDeOrden) {
    Fichero("core/A.h", "#include \"core/B.h\"\n");
    Fichero("engine/Motor.cpp", "#include \"core/A.h\"\n#include \"filters/F.h\"\n");
    Fichero("files/Base.cpp", "#include \"engine/Motor.h\"\n#include \"tools/Escrutar.h\"\n");
    Fichero("print/Informe.cpp", "#include \"tools/Escrutar.h\"\n");
    Fichero("ui/ventanas/Form1.cpp", "#include \"tools/ventanas/frmEscrutar.h\"\n");
    Fichero("widgets/Kit.cpp", "#include \"ui/Logica.h\"\n#include \"cli/Opciones.h\"\n");
    Fichero("cli/Main.cpp", "#include \"print/Informe.h\"\n#include \"docs/Nada.h\"\n");
    const std::vector<Inclusion> inclusiones = Leer();
    EXPECT_EQ(Lineas(FueraDeOrden(inclusiones)),
              "files/Base.cpp:2: #include \"tools/Escrutar.h\" (files may not include tools: " +
                  kOrdenDeclarado +
                  ")\n"
                  "widgets/Kit.cpp:2: #include \"cli/Opciones.h\" (widgets may not include cli: " +
                  kOrdenDeclarado +
                  ")\n"
                  "cli/Main.cpp:2: #include \"docs/Nada.h\" (cli may not include docs: " +
                  kOrdenDeclarado + ")\n");
    EXPECT_EQ(BuscarCirculo(GrafoDe(inclusiones)), "");
}

}  // namespace
