/*
 * Keeps the unsaved work of this process in its own JSON file in a state folder, and finds the
 * files left by processes that have gone. The constructor makes the folder, names this process's
 * file and takes a lock file beside it; a failure there is kept in m_panne, which Ecrire then
 * returns instead of writing. Ecrire turns a Travail into bytes with Encoder. PlusAncienne reads
 * the other files back with Decoder, keeps the oldest one whose lock it could take, and holds that
 * lock in m_verrouLaisse until Supprimer, the next call or the object's end.
 */
#include "Recuperation.h"

#include "BornesGrille.h"
#include "Exception.h"
#include "Fichier.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QLockFile>
#include <QRandomGenerator>
#include <QStandardPaths>

#include <cerrno>

namespace {

// A recovery file and its lock share a stem: "<stem>.recuperation" is guarded by "<stem>.verrou".
const QString Extension = QStringLiteral(".recuperation");
const QString ExtensionVerrou = QStringLiteral(".verrou");
// Decoder refuses any file whose format name or version differs from these.
const QString NomFormat = QStringLiteral("carrix-recuperation");
constexpr int Version = 1;
// Far beyond a 200 × 200 grid and two long clue texts; a larger file is not one of ours.
constexpr qint64 TailleMaximale = 64 * 1024 * 1024;

// The lock of a recovery file; never taken for stale because of its age, only because its
// process has gone.
std::unique_ptr<QLockFile> Verrou(const QString &cheminRecuperation)
{
    // Swaps the extension, so the path must end with Extension, as every caller's does:
    // "d/1-2-ab.recuperation" gives "d/1-2-ab.verrou".
    QString chemin = cheminRecuperation;
    chemin.chop(Extension.size());
    auto verrou = std::make_unique<QLockFile>(chemin + ExtensionVerrou);
    verrou->setStaleLockTime(0);
    return verrou;
}

// Gives empty bytes when the file cannot be opened or is larger than taille, which is checked
// before any read; Decoder then fails on them and the file is passed over.
QByteArray LireAuPlus(const QString &chemin, qint64 taille)
{
    QFile fichier(chemin);
    if (!fichier.open(QIODevice::ReadOnly) || fichier.size() > taille)
        return {};
    return fichier.readAll();
}

} // namespace

QString Recuperation::DossierParDefaut()
{
    // A relative XDG_STATE_HOME is ignored, as the XDG base directory rules ask, and HOME is used
    // instead.
    QString etat = qEnvironmentVariable("XDG_STATE_HOME");
    if (etat.isEmpty() || QDir::isRelativePath(etat)) {
        // Without a home Qt answers the root folder, where no one's state belongs.
        const QString maison = qEnvironmentVariable("HOME");
        if (maison.isEmpty() || QDir::isRelativePath(maison) || QDir(maison).isRoot())
            return {};
        etat = QStandardPaths::writableLocation(QStandardPaths::HomeLocation) + QStringLiteral("/.local/state");
    }
    return etat + QStringLiteral("/carrix");
}

Recuperation::Recuperation(const QString &dossier)
    : m_dossier(dossier)
{
    if (m_dossier.isEmpty()) {
        m_panne = Avertissement(QStringLiteral("aucun dossier où le garder (ni XDG_STATE_HOME ni HOME ne le donne)"));
        return;
    }
    // errno is cleared so that a failure of mkpath that sets none is not blamed on an earlier
    // call; EACCES is then given as the reason.
    errno = 0;
    if (!QDir().mkpath(m_dossier)) {
        const int raison = errno ? errno : EACCES;
        // The folder, or one of those above it, may be a file: that is the reason to give.
        QFileInfo existant(QDir::cleanPath(QFileInfo(m_dossier).absoluteFilePath()));
        // Climbs to the nearest path that exists: for "/a/b/c" where "/a/b" is a file, it stops at
        // "/a/b", which is named as the cause.
        while (!existant.exists() && !existant.isRoot())
            existant.setFile(existant.absolutePath());
        m_panne = Avertissement(
            existant.isDir()
                ? QStringLiteral("le dossier \"%1\" ne peut pas être créé. %2")
                      .arg(QDir::cleanPath(QFileInfo(m_dossier).absoluteFilePath()), RaisonSysteme(raison))
                : QStringLiteral("\"%1\" est un fichier, pas un dossier").arg(existant.absoluteFilePath()));
        return;
    }
    // The start time keeps a later process that gets the same number apart from a dead one; the
    // random part, two started within the same millisecond.
    const QString nom = QStringLiteral("%1-%2-%3")
                            .arg(QDateTime::currentMSecsSinceEpoch())
                            .arg(QCoreApplication::applicationPid())
                            .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
    // Set only once the folder exists: after a failure m_chemin stays empty and Effacer does
    // nothing.
    m_chemin = QDir(m_dossier).filePath(nom + Extension);
    m_verrou = Verrou(m_chemin);
    // Taken without waiting and held for the object's life, so that PlusAncienne in other copies
    // skips this file.
    m_verrou->tryLock(0);
}

Recuperation::~Recuperation() = default;

// The fault found by the constructor wins over any write; otherwise an Exception from the write
// becomes the same kind of sentence, so the caller shows either one alike.
bool Recuperation::Ecrire(const Travail &travail, const QDateTime &horodatage, QString *raison) const
{
    if (!m_panne.isEmpty()) {
        if (raison)
            *raison = m_panne;
        return false;
    }
    try {
        EcrireFichier(m_chemin, Encoder(travail, horodatage));
        return true;
    } catch (const Exception &e) {
        if (raison)
            *raison = Avertissement(e.Message());
        return false;
    }
}

QString Recuperation::Avertissement(const QString &raison)
{
    return QStringLiteral("Le travail non enregistré n'est pas gardé en cas d'arrêt : %1").arg(raison);
}

void Recuperation::Effacer() const
{
    if (!m_chemin.isEmpty())
        QFile::remove(m_chemin);
}

std::optional<Recuperation::Laisse> Recuperation::PlusAncienne()
{
    // Drops any lock held from an earlier call first, so that the same file can be found and
    // locked again.
    m_verrouLaisse.reset();
    if (m_dossier.isEmpty())
        return std::nullopt;
    std::optional<Laisse> plusAncienne;
    const QFileInfoList fichiers =
        QDir(m_dossier).entryInfoList({QLatin1Char('*') + Extension}, QDir::Files, QDir::Name);
    // The files come sorted by name; of two files with the same time, the first by name is kept,
    // since only a strictly older one replaces it.
    for (const QFileInfo &fichier : fichiers) {
        const QString chemin = fichier.absoluteFilePath();
        if (chemin == QFileInfo(m_chemin).absoluteFilePath())
            continue;
        // A lock that cannot be taken belongs to a copy still running, or to one deciding on it.
        std::unique_ptr<QLockFile> verrou = Verrou(chemin);
        if (!verrou->tryLock(0))
            continue;
        std::optional<Laisse> laisse = Decoder(LireAuPlus(chemin, TailleMaximale));
        if (!laisse)
            continue;
        // The chosen file's lock moves into m_verrouLaisse, releasing the one kept before; every
        // other lock taken here is released when verrou leaves the loop.
        if (!plusAncienne || laisse->horodatage < plusAncienne->horodatage) {
            laisse->chemin = chemin;
            plusAncienne = std::move(laisse);
            m_verrouLaisse = std::move(verrou);
        }
    }
    // The locks of copies that ended before writing anything: nothing to offer, taken to be let go.
    const QFileInfoList verrous =
        QDir(m_dossier).entryInfoList({QLatin1Char('*') + ExtensionVerrou}, QDir::Files, QDir::Name);
    for (const QFileInfo &verrou : verrous) {
        QString chemin = verrou.absoluteFilePath();
        chemin.chop(ExtensionVerrou.size());
        chemin += Extension;
        if (!QFileInfo::exists(chemin))
            Verrou(chemin)->tryLock(0);
    }
    return plusAncienne;
}

void Recuperation::Supprimer(const Laisse &laisse)
{
    // The file goes before its lock, so no other copy can take it in between.
    QFile::remove(laisse.chemin);
    m_verrouLaisse.reset();
}

// Cells are written row by row, each row an array of Colonnes strings, the shape Decoder requires;
// the time is stored in UTC so that it reads back the same in any time zone.
QByteArray Recuperation::Encoder(const Travail &travail, const QDateTime &horodatage)
{
    QJsonArray lignes;
    for (int ligne = 1; ligne <= travail.cases.Lignes(); ++ligne) {
        QJsonArray cases;
        for (int colonne = 1; colonne <= travail.cases.Colonnes(); ++colonne)
            cases.append(travail.cases.Case(colonne, ligne));
        lignes.append(cases);
    }
    const QJsonObject objet{
        {QStringLiteral("format"), NomFormat},
        {QStringLiteral("version"), Version},
        {QStringLiteral("horodatage"), horodatage.toUTC().toString(Qt::ISODateWithMs)},
        {QStringLiteral("cases"), lignes},
        {QStringLiteral("definitions"), travail.definitions},
        {QStringLiteral("definitionsFenetre"), travail.definitionsFenetre},
        {QStringLiteral("fichierGrille"), travail.fichierGrille},
        {QStringLiteral("fichierDefinitions"), travail.fichierDefinitions},
    };
    return QJsonDocument(objet).toJson(QJsonDocument::Indented);
}

std::optional<Recuperation::Laisse> Recuperation::Decoder(const QByteArray &octets)
{
    QJsonParseError erreur;
    const QJsonDocument document = QJsonDocument::fromJson(octets, &erreur);
    if (erreur.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QJsonObject objet = document.object();
    // A missing version reads as 0, so files without one are refused too.
    if (objet.value(QStringLiteral("format")).toString() != NomFormat
        || objet.value(QStringLiteral("version")).toInt() != Version)
        return std::nullopt;

    Laisse laisse;
    laisse.horodatage = QDateTime::fromString(objet.value(QStringLiteral("horodatage")).toString(), Qt::ISODateWithMs);
    const QJsonValue definitions = objet.value(QStringLiteral("definitions"));
    const QJsonValue definitionsFenetre = objet.value(QStringLiteral("definitionsFenetre"));
    if (!laisse.horodatage.isValid() || !definitions.isString() || !definitionsFenetre.isString())
        return std::nullopt;
    laisse.travail.definitions = definitions.toString();
    laisse.travail.definitionsFenetre = definitionsFenetre.toString();
    // The file names came later: a recovery written without them has none.
    for (const auto &[cle, nom] : {std::pair{QStringLiteral("fichierGrille"), &laisse.travail.fichierGrille},
                                   std::pair{QStringLiteral("fichierDefinitions"), &laisse.travail.fichierDefinitions}}) {
        const QJsonValue valeur = objet.value(cle);
        // A missing key reads as an empty name; a present key that is not a string refuses the
        // whole file.
        if (!valeur.isUndefined() && !valeur.isString())
            return std::nullopt;
        *nom = valeur.toString();
    }

    // Rows of cells, all as long, within the sizes a grid may have.
    const QJsonArray lignes = objet.value(QStringLiteral("cases")).toArray();
    if (lignes.size() < LignesMinimum || lignes.size() > LignesMaximum)
        return std::nullopt;
    // The first row sets the width, and each row is then held to it, so rows of 5, 5 and 4 cells
    // are refused at the third.
    const qsizetype colonnes = lignes.first().toArray().size();
    if (colonnes < ColonnesMinimum || colonnes > ColonnesMaximum)
        return std::nullopt;
    laisse.travail.cases = CasesGrille(int(colonnes), int(lignes.size()));
    for (int ligne = 1; ligne <= lignes.size(); ++ligne) {
        const QJsonValue valeur = lignes.at(ligne - 1);
        const QJsonArray cases = valeur.toArray();
        if (!valeur.isArray() || cases.size() != colonnes)
            return std::nullopt;
        for (int colonne = 1; colonne <= colonnes; ++colonne) {
            const QJsonValue texte = cases.at(colonne - 1);
            if (!texte.isString())
                return std::nullopt;
            laisse.travail.cases.FixerCase(colonne, ligne, texte.toString());
        }
    }
    return laisse;
}

QString Recuperation::Question(const Laisse &laisse)
{
    // Shown in local time with a fixed French date format, whatever the system's language.
    const QString quand = QLocale(QLocale::French, QLocale::France)
                              .toString(laisse.horodatage.toLocalTime(), QStringLiteral("dd/MM/yyyy 'à' HH:mm"));
    const QString &fichier = laisse.travail.fichierGrille;
    // Only the file's name is shown, not its folder; a grid never saved is called "sans nom".
    const QString grille = fichier.isEmpty() ? QStringLiteral("sans nom") : QFileInfo(fichier).fileName();
    // In one pass: a file name holding "%2" stays as it is.
    return QStringLiteral("Reprendre le travail non enregistré de la grille %1, %2 × %3, du %4 ?")
        .arg(grille, QString::number(laisse.travail.cases.Colonnes()), QString::number(laisse.travail.cases.Lignes()),
             quand);
}
