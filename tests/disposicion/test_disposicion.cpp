// The source tree keeps its layout: logic folders never include a window or
// widget header, and no two folders include each other, directly or around a
// longer circle. Reads the sources as text; nothing is compiled.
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

using Grafo = std::map<std::string, std::set<std::string>>;

bool EsVentana(const std::string& carpeta) {
    return carpeta.ends_with("/ventanas") || carpeta == "widgets";
}

bool EsLogica(const std::string& carpeta) {
    return !EsVentana(carpeta) && carpeta != "cli";
}

// Every "folder/File.h" a file includes, as the folder part.
std::set<std::string> CarpetasIncluidas(const fs::path& fichero) {
    static const std::regex inclusion(R"re(^\s*#\s*include\s*"(.+)/[^/"]+")re");
    std::set<std::string> carpetas;
    std::ifstream entrada(fichero);
    std::string linea;
    std::smatch m;
    while (std::getline(entrada, linea))
        if (std::regex_search(linea, m, inclusion)) carpetas.insert(m[1].str());
    return carpetas;
}

// Folder -> the folders its files include (itself left out).
Grafo LeerGrafo() {
    Grafo grafo;
    for (const std::string& raiz : kCarpetasProducto) {
        if (!fs::exists(kRaiz / raiz)) continue;
        for (const auto& e : fs::recursive_directory_iterator(kRaiz / raiz)) {
            const std::string ext = e.path().extension().string();
            if (!e.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            const std::string carpeta = e.path().parent_path().lexically_relative(kRaiz).string();
            grafo[carpeta];
            for (const std::string& destino : CarpetasIncluidas(e.path()))
                if (destino != carpeta) grafo[carpeta].insert(destino);
        }
    }
    return grafo;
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

TEST(Disposicion, LaLogicaNoIncluyeVentanasNiWidgets) {
    const Grafo grafo = LeerGrafo();
    ASSERT_FALSE(grafo.empty());
    for (const auto& [carpeta, destinos] : grafo) {
        if (!EsLogica(carpeta)) continue;
        for (const std::string& d : destinos)
            EXPECT_FALSE(EsVentana(d)) << carpeta << " includes a header of " << d;
    }
}

TEST(Disposicion, LasCarpetasNoSeIncluyenEnCirculo) {
    EXPECT_EQ(BuscarCirculo(LeerGrafo()), "");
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

}  // namespace
