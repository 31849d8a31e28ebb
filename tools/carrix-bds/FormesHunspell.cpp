#include "FormesHunspell.h"

#include "LecteurLignes.h"

#include "core/DossierListes.h"
#include "core/Exception.h"
#include "core/NomFichier.h"

#include <QByteArrayView>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <hunspell/hunspell.hxx>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

namespace {

using Texte = std::u32string;
using Drapeau = char32_t;
using Drapeaux = std::vector<Drapeau>;

// Lines of a dictionary carry grammar notes after the word: longer than a word list's.
constexpr qsizetype LigneMaxDictionnaire = 4096;

// Forms longer than this many letters cannot make a word of the lists (Œ counts twice).
constexpr int LettresMax = DossierListes::LongueurMaximale;

Texte VersTexte(QStringView texte)
{
    const QList<uint> points = texte.toUcs4();
    return Texte(points.begin(), points.end());
}

// One position of an affix condition: any character, or one of (or none of) a set.
struct Element
{
    bool tout = true;
    bool sauf = false;
    Texte ensemble;

    bool accepte(char32_t c) const
    {
        return tout || (ensemble.find(c) != Texte::npos) != sauf;
    }
};

std::vector<Element> LireCondition(const Texte &condition)
{
    std::vector<Element> elements;
    if (condition == U".")
        return elements;
    for (size_t i = 0; i < condition.size(); ++i) {
        Element element;
        if (condition[i] == U'[') {
            element.tout = false;
            ++i;
            if (i < condition.size() && condition[i] == U'^') {
                element.sauf = true;
                ++i;
            }
            for (; i < condition.size() && condition[i] != U']'; ++i)
                element.ensemble += condition[i];
        } else if (condition[i] != U'.') {
            element.tout = false;
            element.ensemble = condition[i];
        }
        elements.push_back(element);
    }
    return elements;
}

struct Affixe
{
    Texte retire;
    Texte ajoute;
    Drapeaux suite;
    std::vector<Element> condition;
    bool croise = false;
    unsigned char nature = FormesHunspell::Flexion;
};

// The nature of the forms a rule makes, from its morphological fields (po:infi, po:simp…).
// A rule often makes one form for several tenses (finissent: ipre, spre, simp): it is rare
// only if each of them is.
unsigned char NatureAffixe(const QStringList &champs)
{
    const auto a = [&](const char *champ) { return champs.contains(QLatin1String(champ)); };
    unsigned char nature = a("po:infi") ? FormesHunspell::Entree : FormesHunspell::Flexion;
    const bool autreTemps = a("po:ipre") || a("po:iimp") || a("po:ifut") || a("po:cond") || a("po:spre")
        || a("po:impe") || a("po:ppre") || a("po:ppas") || a("po:infi");
    if (!autreTemps && (a("po:simp") || (a("po:ipsi") && (a("po:1pl") || a("po:2pl")))))
        nature |= FormesHunspell::Rare;
    if (a("po:1isg") || a("po:1jsg"))
        nature |= FormesHunspell::Enclitique | FormesHunspell::Rare;
    return nature;
}

// A form made by two rules is an inflection if either rule makes one.
unsigned char Combiner(unsigned char premiere, unsigned char seconde)
{
    const unsigned char nature = premiere | seconde;
    return (nature & FormesHunspell::Flexion) ? nature & ~FormesHunspell::Entree : nature;
}

enum class Codage { Simple, Long, Numerique, Utf8 };

Drapeaux Decoder(Codage codage, QStringView texte)
{
    Drapeaux resultat;
    switch (codage) {
    case Codage::Long:
        for (qsizetype i = 0; i + 1 < texte.size(); i += 2)
            resultat.push_back(Drapeau(texte[i].unicode()) << 16 | texte[i + 1].unicode());
        break;
    case Codage::Numerique:
        for (const QStringView nombre : texte.split(u','))
            resultat.push_back(Drapeau(nombre.toUInt()));
        break;
    case Codage::Utf8:
        for (const char32_t c : VersTexte(texte))
            resultat.push_back(c);
        break;
    case Codage::Simple:
        for (const QChar c : texte)
            resultat.push_back(c.unicode());
        break;
    }
    return resultat;
}

struct Regles
{
    Codage codage = Codage::Simple;
    std::unordered_map<Drapeau, std::vector<Affixe>> prefixes;
    std::unordered_map<Drapeau, std::vector<Affixe>> suffixes;
    // AF: flag sets the dictionary names by their number.
    std::vector<Drapeaux> alias;
    Drapeau besoinAffixe = 0;
    Drapeau interdit = 0;
    Drapeau seulementCompose = 0;
    Drapeau circonfixe = 0;
    Drapeau casseGardee = 0;

    Drapeaux drapeaux(QStringView texte) const
    {
        if (!alias.empty()) {
            bool ok = false;
            const int numero = texte.toInt(&ok);
            if (ok && numero >= 1 && numero <= int(alias.size()))
                return alias[size_t(numero - 1)];
        }
        return Decoder(codage, texte);
    }

    Drapeau drapeau(QStringView texte) const
    {
        const Drapeaux un = Decoder(codage, texte);
        return un.empty() ? 0 : un.front();
    }
};

bool Contient(const Drapeaux &drapeaux, Drapeau drapeau)
{
    return drapeau && std::find(drapeaux.begin(), drapeaux.end(), drapeau) != drapeaux.end();
}

// Only letters: an apostrophe or a hyphen never goes away once added.
bool QueDesLettres(const Texte &texte)
{
    return std::all_of(texte.begin(), texte.end(), [](char32_t c) { return QChar::isLetter(c); });
}

// The loanwords' class gives both plurals: the French one (baby → babys) and the English one
// (babies, sandwiches, gentlemen, quizzes). Only the rules that add nothing or a plain -s make
// French forms; the others mark what they make as English.
void MarquerPlurielsAnglais(Regles &regles)
{
    for (auto &[drapeau, affixes] : regles.suffixes) {
        const bool anglaise = std::any_of(affixes.begin(), affixes.end(), [](const Affixe &affixe) {
            return affixe.retire == U"y" && affixe.ajoute == U"ies";
        });
        if (!anglaise)
            continue;
        for (Affixe &affixe : affixes) {
            if (!affixe.retire.empty() || (!affixe.ajoute.empty() && affixe.ajoute != U"s"))
                affixe.nature |= FormesHunspell::Anglaise;
        }
    }
}

// The lines of the .aff file that make rules, split into fields; the encoding and the flag coding
// are taken as they are met, since the rules are decoded only once FLAG is known.
std::vector<QStringList> LireLignesRegles(const QString &chemin, Regles &regles)
{
    LecteurLignes lecteur(chemin, LigneMaxDictionnaire);
    QByteArrayView ligne;
    std::vector<QStringList> affixes;
    bool enTeteAlias = false;
    while (lecteur.suivante(ligne)) {
        const QStringList champs = QString::fromUtf8(ligne).split(QRegularExpression(QStringLiteral("\\s+")),
                                                                  Qt::SkipEmptyParts);
        if (champs.size() < 2 || champs[0].startsWith(u'#'))
            continue;
        const QString &cle = champs[0];
        if (cle == QLatin1String("SET")) {
            if (champs[1].compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) != 0)
                throw Exception(LecteurLignes::PasUtf8(chemin, QStringLiteral("il déclare SET %1").arg(champs[1])));
        } else if (cle == QLatin1String("FLAG")) {
            if (champs[1] == QLatin1String("long"))
                regles.codage = Codage::Long;
            else if (champs[1] == QLatin1String("num"))
                regles.codage = Codage::Numerique;
            else if (champs[1].compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0)
                regles.codage = Codage::Utf8;
        } else if (cle == QLatin1String("AF")) {
            // The first AF line gives their number.
            if (enTeteAlias)
                affixes.push_back(champs);
            enTeteAlias = true;
        } else if (cle == QLatin1String("PFX") || cle == QLatin1String("SFX")) {
            affixes.push_back(champs);
        } else if (cle == QLatin1String("NEEDAFFIX") || cle == QLatin1String("PSEUDOROOT")) {
            affixes.push_back(champs);
        } else if (cle == QLatin1String("FORBIDDENWORD") || cle == QLatin1String("ONLYINCOMPOUND")
                   || cle == QLatin1String("CIRCUMFIX") || cle == QLatin1String("KEEPCASE")) {
            affixes.push_back(champs);
        }
    }
    return affixes;
}

// A line that names the one flag of a property: "NEEDAFFIX flag".
void LireDrapeauSeul(const QStringList &champs, Regles &regles)
{
    const QString &cle = champs[0];
    const Drapeau drapeau = regles.drapeau(champs[1]);
    if (cle == QLatin1String("NEEDAFFIX") || cle == QLatin1String("PSEUDOROOT"))
        regles.besoinAffixe = drapeau;
    else if (cle == QLatin1String("FORBIDDENWORD"))
        regles.interdit = drapeau;
    else if (cle == QLatin1String("ONLYINCOMPOUND"))
        regles.seulementCompose = drapeau;
    else if (cle == QLatin1String("CIRCUMFIX"))
        regles.circonfixe = drapeau;
    else if (cle == QLatin1String("KEEPCASE"))
        regles.casseGardee = drapeau;
}

// A PFX or SFX line: the header of a flag's rules ("SFX flag Y|N count"), which says whether they
// combine with the other kind, or one of its rules.
void LireAffixe(const QStringList &champs, Regles &regles, std::unordered_map<Drapeau, bool> &croises)
{
    if (champs.size() < 4)
        return;
    const Drapeau drapeau = regles.drapeau(champs[1]);
    bool nombre = false;
    champs[3].toInt(&nombre);
    if (nombre && !croises.contains(drapeau)) {
        croises[drapeau] = champs[2] == QLatin1String("Y");
        return;
    }
    Affixe affixe;
    affixe.croise = croises[drapeau];
    if (champs[2] != QLatin1String("0"))
        affixe.retire = VersTexte(champs[2]);
    const qsizetype barre = champs[3].indexOf(u'/');
    const QString ajoute = champs[3].left(barre);
    if (ajoute != QLatin1String("0"))
        affixe.ajoute = VersTexte(ajoute);
    if (barre >= 0)
        affixe.suite = regles.drapeaux(QStringView(champs[3]).mid(barre + 1));
    affixe.condition = LireCondition(VersTexte(champs.size() > 4 ? champs[4] : QStringLiteral(".")));
    if (!QueDesLettres(affixe.ajoute))
        return;
    // A rule that changes nothing gives back the entry itself (maison/S.() when NEEDAFFIX).
    affixe.nature = affixe.retire.empty() && affixe.ajoute.empty() ? static_cast<unsigned char>(FormesHunspell::Entree)
                                                                   : NatureAffixe(champs.mid(5));
    (champs[0] == QLatin1String("SFX") ? regles.suffixes : regles.prefixes)[drapeau].push_back(std::move(affixe));
}

Regles LireRegles(const QString &chemin)
{
    Regles regles;
    std::unordered_map<Drapeau, bool> croises;
    for (const QStringList &champs : LireLignesRegles(chemin, regles)) {
        if (champs[0] == QLatin1String("AF"))
            regles.alias.push_back(Decoder(regles.codage, champs[1]));
        else if (champs.size() == 2)
            LireDrapeauSeul(champs, regles);
        else
            LireAffixe(champs, regles, croises);
    }
    MarquerPlurielsAnglais(regles);
    return regles;
}

bool AppliqueSuffixe(const Affixe &affixe, const Texte &base, Texte &forme)
{
    const size_t n = affixe.condition.size();
    if (base.size() < affixe.retire.size() || base.size() < n
        || base.compare(base.size() - affixe.retire.size(), affixe.retire.size(), affixe.retire) != 0)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (!affixe.condition[i].accepte(base[base.size() - n + i]))
            return false;
    }
    forme.assign(base, 0, base.size() - affixe.retire.size());
    forme += affixe.ajoute;
    return !forme.empty();
}

bool AppliquePrefixe(const Affixe &affixe, const Texte &base, Texte &forme)
{
    const size_t n = affixe.condition.size();
    if (base.size() < affixe.retire.size() || base.size() < n
        || base.compare(0, affixe.retire.size(), affixe.retire) != 0)
        return false;
    for (size_t i = 0; i < n; ++i) {
        if (!affixe.condition[i].accepte(base[i]))
            return false;
    }
    forme = affixe.ajoute;
    forme.append(base, affixe.retire.size());
    return !forme.empty();
}

// The candidate forms in the order made, each once.
class Candidats
{
public:
    explicit Candidats(const std::unordered_set<std::string> &connues) : m_connuesAvant(connues) {}

    void ajouter(const Texte &forme, unsigned char nature)
    {
        int lettres = 0;
        for (const char32_t c : forme) {
            if (!QChar::isLetter(c))
                return;
            lettres += (c == U'œ' || c == U'Œ' || c == U'æ' || c == U'Æ') ? 2 : 1;
        }
        if (lettres < DossierListes::LongueurMinimale || lettres > LettresMax)
            return;
        std::string utf8 = QString::fromUcs4(forme.data(), qsizetype(forme.size())).toStdString();
        const auto [vu, nouveau] = m_vus.try_emplace(utf8, m_formes.size());
        if (nouveau) {
            m_connues.push_back(m_connuesAvant.contains(utf8));
            m_formes.push_back(std::move(utf8));
            m_une.push_back(nature);
            m_toutes.push_back(nature);
        } else {
            m_une[vu->second] |= nature;
            m_toutes[vu->second] &= nature;
        }
    }

    const std::vector<std::string> &formes() const { return m_formes; }
    bool connue(size_t k) const { return m_connues[k]; }
    unsigned char nature(size_t k) const
    {
        return (m_une[k] & (FormesHunspell::Entree | FormesHunspell::Flexion))
            | (m_toutes[k] & ~(FormesHunspell::Entree | FormesHunspell::Flexion));
    }

private:
    const std::unordered_set<std::string> &m_connuesAvant;
    std::unordered_map<std::string, size_t> m_vus;
    std::vector<std::string> m_formes;
    std::vector<bool> m_connues;
    std::vector<unsigned char> m_une;
    std::vector<unsigned char> m_toutes;
};

void Developper(const Regles &regles, const Texte &mot, const Drapeaux &drapeaux, unsigned char natureMot,
                Candidats &candidats)
{
    if (Contient(drapeaux, regles.interdit) || Contient(drapeaux, regles.seulementCompose))
        return;
    if (Contient(drapeaux, regles.casseGardee))
        natureMot |= FormesHunspell::Symbole;
    const auto ajouter = [&](const Texte &forme, unsigned char nature) {
        candidats.ajouter(forme, natureMot | nature);
    };
    if (!Contient(drapeaux, regles.besoinAffixe))
        ajouter(mot, FormesHunspell::Entree);

    const auto seul = [&](const Affixe &affixe) {
        return !Contient(affixe.suite, regles.besoinAffixe) && !Contient(affixe.suite, regles.circonfixe);
    };
    Texte forme;
    Texte seconde;
    Texte croisee;
    // The suffixes that a first affix's continuation flags allow on the form it made.
    const auto suffixerSuite = [&](const Texte &base, const Drapeaux &suite, unsigned char premiere) {
        for (const Drapeau s : suite) {
            const auto regle = regles.suffixes.find(s);
            if (regle == regles.suffixes.end())
                continue;
            for (const Affixe &suffixe : regle->second) {
                if (AppliqueSuffixe(suffixe, base, seconde) && seul(suffixe))
                    ajouter(seconde, Combiner(premiere, suffixe.nature));
            }
        }
    };
    const auto prefixer = [&](const Texte &base, const Drapeaux &parmi, bool croiseSeulement, unsigned char premiere) {
        for (const Drapeau p : parmi) {
            const auto regle = regles.prefixes.find(p);
            if (regle == regles.prefixes.end())
                continue;
            for (const Affixe &prefixe : regle->second) {
                if ((!croiseSeulement || prefixe.croise) && AppliquePrefixe(prefixe, base, croisee))
                    ajouter(croisee, Combiner(premiere, prefixe.nature));
            }
        }
    };

    for (const Drapeau s : drapeaux) {
        const auto regle = regles.suffixes.find(s);
        if (regle == regles.suffixes.end())
            continue;
        for (const Affixe &suffixe : regle->second) {
            if (!AppliqueSuffixe(suffixe, mot, forme))
                continue;
            if (seul(suffixe))
                ajouter(forme, suffixe.nature);
            // A second suffix on the first, as its continuation flags allow.
            suffixerSuite(forme, suffixe.suite, suffixe.nature);
            if (suffixe.croise)
                prefixer(forme, drapeaux, true, suffixe.nature);
            prefixer(forme, suffixe.suite, false, suffixe.nature);
        }
    }
    for (const Drapeau p : drapeaux) {
        const auto regle = regles.prefixes.find(p);
        if (regle == regles.prefixes.end())
            continue;
        for (const Affixe &prefixe : regle->second) {
            if (!AppliquePrefixe(prefixe, mot, forme))
                continue;
            if (seul(prefixe))
                ajouter(forme, prefixe.nature);
            suffixerSuite(forme, prefixe.suite, prefixe.nature);
        }
    }
}

const QRegularExpression Blanc(QStringLiteral("[ \\t]"));

// What an entry's own fields say of every form made of it: a Roman numeral (po:nbro), a
// spelling with a capital after the first letter or with a superscript letter (IIe, iiᵉ, Mᵐᵉ:
// ordinals and abbreviations) is no word of its own.
unsigned char NatureEntree(QStringView mot, const QString &champs)
{
    if (champs.split(Blanc, Qt::SkipEmptyParts).contains(QLatin1String("po:nbro")))
        return FormesHunspell::Abregee;
    const bool capitaleApres = std::any_of(mot.begin() + std::min<qsizetype>(1, mot.size()), mot.end(),
                                           [](QChar c) { return c.isUpper(); });
    const bool exposant = std::any_of(mot.begin(), mot.end(),
                                      [](QChar c) { return c.decompositionTag() == QChar::Super; });
    return capitaleApres || exposant ? FormesHunspell::Abregee : 0;
}

// Asks the dictionary about every form, one checker per core: a checker is not safe to share.
std::vector<char> Verifier(const QString &aff, const QString &dic, const Candidats &candidats,
                           const FormesHunspell::Progression &progression)
{
    const std::vector<std::string> &formes = candidats.formes();
    std::vector<char> acceptees(formes.size(), 0);
    constexpr size_t Paquet = 512;
    std::atomic<size_t> suivant {0};
    std::atomic<size_t> faites {0};
    const QByteArray cheminAff = EncoderNomFichier(aff);
    const QByteArray cheminDic = EncoderNomFichier(dic);
    // Made and destroyed here, one after the other: libhunspell shares a character table
    // between its checkers, counted without a lock.
    std::vector<std::unique_ptr<Hunspell>> verificateurs;
    for (unsigned i = std::max(1u, std::thread::hardware_concurrency()); i > 0; --i)
        verificateurs.push_back(std::make_unique<Hunspell>(cheminAff.constData(), cheminDic.constData()));
    std::vector<std::thread> fils;
    for (const std::unique_ptr<Hunspell> &verificateur : verificateurs) {
        fils.emplace_back([&, verificateur = verificateur.get()] {
            for (size_t debut; (debut = suivant.fetch_add(Paquet)) < formes.size();) {
                const size_t fin = std::min(formes.size(), debut + Paquet);
                for (size_t k = debut; k < fin; ++k)
                    acceptees[k] = candidats.connue(k) || verificateur->spell(formes[k]) ? 1 : 0;
                faites += fin - debut;
            }
        });
    }
    int dernier = -1;
    while (faites < formes.size()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const int pourcent = int(100 * faites / std::max<size_t>(1, formes.size()));
        if (progression && pourcent != dernier)
            progression(dernier = pourcent);
    }
    for (std::thread &fil : fils)
        fil.join();
    return acceptees;
}

} // namespace

void FormesHunspell::Lire(const QString &dic, const std::unordered_set<std::string> &connues, const Forme &forme,
                          const Progression &progression)
{
    const QString aff = dic.chopped(4) + QStringLiteral(".aff");
    const Regles regles = LireRegles(aff);

    Candidats candidats(connues);
    LecteurLignes lecteur(dic, LigneMaxDictionnaire);
    QByteArrayView ligne;
    while (lecteur.suivante(ligne)) {
        // The first line is the number of entries; after the entry, grammar notes.
        if (lecteur.numero() == 1)
            continue;
        const QString texte = QString::fromUtf8(ligne);
        const QString entree = texte.section(Blanc, 0, 0);
        const qsizetype barre = entree.indexOf(u'/');
        const Texte mot = VersTexte(QStringView(entree).left(barre));
        if (mot.empty())
            continue;
        Developper(regles, mot, barre >= 0 ? regles.drapeaux(QStringView(entree).mid(barre + 1)) : Drapeaux {},
                   NatureEntree(QStringView(entree).left(barre), texte.section(Blanc, 1)), candidats);
    }

    const std::vector<char> acceptees = Verifier(aff, dic, candidats, progression);
    for (size_t k = 0; k < candidats.formes().size(); ++k) {
        if (acceptees[k]) {
            const std::string &texte = candidats.formes()[k];
            forme(QByteArrayView(texte.data(), qsizetype(texte.size())), candidats.nature(k));
        }
    }
}
