/*
 * Checks whether an XML text stays within the bounds in LimitesXML.h before any parser sees it.
 * DentroDeLimitesXML refuses an oversized text at once, then runs Contador. Contador walks the
 * text once from '<' to '<', skips comments, CDATA, processing instructions and declarations, and
 * counts depth, elements and attributes. The counters are tested before each step, so the walk
 * stops right after the first bound is passed.
 */
#include "files/LimitesXML.h"

#include <string_view>

namespace zorvandia {

namespace {

class Contador {
  public:
    explicit Contador(std::string_view t) : t_(t) {}

    bool Dentro() {
        while (EnLimites()) {
            const size_t abre = t_.find('<', i_);
            if (abre == std::string_view::npos) return true;
            i_ = abre + 1;
            // The order matters: "!--" and "![CDATA[" also begin with "!", so they must be tested
            // before the plain "!" of a declaration.
            if (Empieza("!--")) {
                Saltar("-->");
            } else if (Empieza("![CDATA[")) {
                Saltar("]]>");
            } else if (Empieza("?")) {
                Saltar("?>");
            } else if (Empieza("!")) {
                SaltarDeclaracion();
            } else if (Empieza("/")) {
                --profundidad_;
                Saltar(">");
            } else {
                Etiqueta();
            }
        }
        return false;
    }

  private:
    bool EnLimites() const {
        return profundidad_ <= kProfundidadMaximaXML && elementos_ <= kElementosMaximosXML &&
               atributos_ <= kAtributosMaximosXML;
    }
    bool Empieza(std::string_view s) const { return t_.substr(i_, s.size()) == s; }
    // When the end marker is missing, the position jumps to the end of the text. The next search
    // for '<' then fails and Dentro returns true, which leaves the unfinished construct to the
    // parser.
    void Saltar(std::string_view fin) {
        const size_t p = t_.find(fin, i_);
        i_ = p == std::string_view::npos ? t_.size() : p + fin.size();
    }
    // <!DOCTYPE ...> with an optional [internal subset].
    void SaltarDeclaracion() {
        // Brackets are counted so that a '>' inside the internal subset, as in <!DOCTYPE a
        // [<!ELEMENT a ANY>]>, does not end the declaration.
        int corchetes = 0;
        for (; i_ < t_.size(); ++i_) {
            const char c = t_[i_];
            if (c == '[') ++corchetes;
            if (c == ']') --corchetes;
            if (c == '>' && corchetes <= 0) {
                ++i_;
                return;
            }
        }
    }
    // A start tag: its attributes are its '=' signs outside quotes.
    void Etiqueta() {
        char comilla = 0, anterior = 0;
        int atributos = 0;
        for (; i_ < t_.size(); ++i_) {
            const char c = t_[i_];
            if (comilla) {
                if (c == comilla) comilla = 0;
            } else if (c == '"' || c == '\'') {
                comilla = c;
            } else if (c == '=') {
                // Only '=' outside quotes is counted, so <a x='1' y="="> has two attributes.
                ++atributos;
            } else if (c == '>') {
                ++i_;
                break;
            }
            anterior = c;
        }
        ++elementos_;
        atributos_ += atributos;
        // An element over the per-element bound pushes the total past its own bound, so the next
        // EnLimites fails: 65 '=' in one tag set atributos_ to 65537.
        if (atributos > kAtributosPorElementoXML) atributos_ = kAtributosMaximosXML + 1;
        // A tag ending in "/>" opens no level, while a closing tag lowers the depth in Dentro.
        if (anterior != '/') ++profundidad_;
    }

    std::string_view t_;
    size_t i_ = 0;
    int profundidad_ = 0;
    long elementos_ = 0, atributos_ = 0;
};

}  // namespace

bool DentroDeLimitesXML(const QByteArray& texto) {
    if (texto.size() > kTamanoMaximoXML) return false;
    return Contador(std::string_view(texto.constData(), static_cast<size_t>(texto.size())))
        .Dentro();
}

}  // namespace zorvandia
