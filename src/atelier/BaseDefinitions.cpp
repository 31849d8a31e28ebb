/*
 * Stores and reads clues in a SQLite file through Qt SQL. Each object opens a connection under a
 * name of its own and creates the schema when it is missing. The schema is a clue table indexed by
 * word and by file, plus a full-text index that reads its text from that table and that triggers
 * keep in step on insert and delete. A recording replaces every row of each named file inside one
 * transaction. Reads are by word, newest first, or by the words of a search. Every failure becomes
 * an `Exception` naming the path and a reason.
 */
#include "BaseDefinitions.h"

#include "core/Exception.h"
#include "core/SignalTailleIgnore.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QVariant>

namespace {
// Qt keys connections by name, so each object, on any thread, gets a name no other one has.
QAtomicInteger<quint64> NumeroConnexion;
// Fixed-width text whose string order is time order; `ORDER BY date DESC` relies on it.
const QString FormatDate = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString Raison(const QSqlError &erreur)
{
    // The driver's own text when there is one, else Qt's.
    const QString texte = erreur.databaseText().isEmpty() ? erreur.text() : erreur.databaseText();
    const QString code = erreur.nativeErrorCode();
    // SQLITE_BUSY, SQLITE_LOCKED
    if (code == QStringLiteral("5") || code == QStringLiteral("6") || texte.contains(QStringLiteral("locked")))
        return QStringLiteral("elle est verrouillée par un autre programme (%1)").arg(texte);
    // SQLITE_CORRUPT, SQLITE_NOTADB
    if (code == QStringLiteral("11") || code == QStringLiteral("26"))
        return QStringLiteral("elle est endommagée ou n'est pas une base SQLite (%1)").arg(texte);
    // SQLITE_FULL
    if (code == QStringLiteral("13"))
        return QStringLiteral("le disque est plein (%1)").arg(texte);
    return texte;
}
} // namespace

QString BaseDefinitions::CheminParDefaut()
{
    return QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation))
        .filePath(QStringLiteral("carrix/definitions.sqlite"));
}

BaseDefinitions::BaseDefinitions(const QString &chemin, int attente)
    : m_chemin(chemin), m_connexion(QStringLiteral("carrix-definitions-%1").arg(++NumeroConnexion))
{
    // Past a file-size limit, a write fails instead of ending the program.
    const SignalTailleIgnore signal;
    if (!QSqlDatabase::isDriverAvailable(QStringLiteral("QSQLITE")))
        Echouer(QStringLiteral("le pilote SQLite de Qt manque (paquet Debian « libqt6sql6-sqlite »)"));
    QDir().mkpath(QFileInfo(chemin).absolutePath());
    {
        QSqlDatabase base = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connexion);
        base.setDatabaseName(chemin);
        base.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(attente));
        if (!base.open())
            Echouer(Raison(base.lastError()));
    }
    // A write-ahead log: readers never wait for a recording, and a commit costs one sync, not three.
    Executer(QStringLiteral("PRAGMA journal_mode=WAL"));
    Executer(QStringLiteral("PRAGMA synchronous=NORMAL"));
    // Each statement uses IF NOT EXISTS, so opening an existing base leaves it as it is.
    Executer(
        QStringLiteral("CREATE TABLE IF NOT EXISTS definitions(id INTEGER PRIMARY KEY, mot TEXT NOT NULL, "
                       "definition TEXT NOT NULL, sens INTEGER NOT NULL, fichier TEXT NOT NULL, date TEXT NOT NULL)"));
    Executer(QStringLiteral("CREATE INDEX IF NOT EXISTS definitions_mot ON definitions(mot)"));
    Executer(QStringLiteral("CREATE INDEX IF NOT EXISTS definitions_fichier ON definitions(fichier)"));
    // The full-text index holds no copy of the clues: it reads them from the table.
    Executer(QStringLiteral("CREATE VIRTUAL TABLE IF NOT EXISTS definitions_texte USING fts5(definition, "
                            "content='definitions', content_rowid='id', tokenize='unicode61 remove_diacritics 2')"));
    // A full-text index over external content must be told of each change. An insert adds the row,
    // and a delete passes the old values to the index's 'delete' command; rows are only inserted
    // and deleted here.
    Executer(QStringLiteral("CREATE TRIGGER IF NOT EXISTS definitions_ajout AFTER INSERT ON definitions BEGIN "
                            "INSERT INTO definitions_texte(rowid, definition) VALUES (new.id, new.definition); END"));
    Executer(QStringLiteral("CREATE TRIGGER IF NOT EXISTS definitions_retrait AFTER DELETE ON definitions BEGIN "
                            "INSERT INTO definitions_texte(definitions_texte, rowid, definition) "
                            "VALUES ('delete', old.id, old.definition); END"));
}

// The handle is closed and released inside the block, before the name is removed, since Qt expects
// no handle still held at removal.
BaseDefinitions::~BaseDefinitions()
{
    {
        QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
        base.close();
    }
    QSqlDatabase::removeDatabase(m_connexion);
}

void BaseDefinitions::Echouer(const QString &raison) const
{
    // Never returns, so callers go on only after success.
    throw Exception(
        QStringLiteral("La base de mes définitions « %1 » ne peut être utilisée : %2").arg(m_chemin, raison));
}

void BaseDefinitions::Executer(const QString &requete) const
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(requete))
        Echouer(Raison(q.lastError()));
}

// Deletes every row of the file, then inserts the new ones; the transaction around it comes from
// `RetenirPlusieurs`. The word is stored as Latin-1 text, and the direction as 0 for horizontal, 1
// for vertical.
void BaseDefinitions::RetenirDans(const QString &fichier, const QList<Definition> &definitions)
{
    const QSqlDatabase base = QSqlDatabase::database(m_connexion, false);
    QSqlQuery retrait(base);
    retrait.prepare(QStringLiteral("DELETE FROM definitions WHERE fichier = ?"));
    retrait.addBindValue(fichier);
    if (!retrait.exec())
        Echouer(Raison(retrait.lastError()));
    QSqlQuery ajout(base);
    ajout.prepare(
        QStringLiteral("INSERT INTO definitions(mot, definition, sens, fichier, date) VALUES (?, ?, ?, ?, ?)"));
    for (const Definition &d : definitions) {
        ajout.bindValue(0, QString::fromLatin1(d.mot));
        ajout.bindValue(1, d.definition);
        ajout.bindValue(2, d.sens == Sens::Horizontal ? 0 : 1);
        ajout.bindValue(3, fichier);
        ajout.bindValue(4, d.date.toString(FormatDate));
        if (!ajout.exec())
            Echouer(Raison(ajout.lastError()));
    }
}

void BaseDefinitions::Retenir(const QString &fichier, const QList<Definition> &definitions)
{
    RetenirPlusieurs({{fichier, definitions}});
}

void BaseDefinitions::RetenirPlusieurs(const QList<std::pair<QString, QList<Definition>>> &fichiers)
{
    const SignalTailleIgnore signal;
    // Written first, so that a base another program holds is waited for once, not at each clue.
    Executer(QStringLiteral("BEGIN IMMEDIATE"));
    try {
        for (const auto &[fichier, definitions] : fichiers)
            RetenirDans(fichier, definitions);
        Executer(QStringLiteral("COMMIT"));
    } catch (...) {
        QSqlQuery(QSqlDatabase::database(m_connexion, false)).exec(QStringLiteral("ROLLBACK"));
        throw;
    }
}

QList<BaseDefinitions::Definition> BaseDefinitions::Lire(const QString &requete, const QList<QVariant> &valeurs) const
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    // Columns come in this order: word, clue, direction, file, date. An error met while stepping
    // through the rows is checked after the loop.
    q.setForwardOnly(true);
    q.prepare(requete);
    for (const QVariant &v : valeurs)
        q.addBindValue(v);
    if (!q.exec())
        Echouer(Raison(q.lastError()));
    QList<Definition> trouvees;
    while (q.next())
        trouvees.append({q.value(0).toString().toLatin1(), q.value(1).toString(),
                         q.value(2).toInt() == 0 ? Sens::Horizontal : Sens::Vertical, q.value(3).toString(),
                         QDateTime::fromString(q.value(4).toString(), FormatDate)});
    if (q.lastError().isValid())
        Echouer(Raison(q.lastError()));
    return trouvees;
}

QList<BaseDefinitions::Definition> BaseDefinitions::DefinitionsDe(const QByteArray &mot, int limite) const
{
    // Newest first; id breaks the tie between rows of one recording, which share a date.
    return Lire(QStringLiteral("SELECT mot, definition, sens, fichier, date FROM definitions WHERE mot = ? "
                               "ORDER BY date DESC, id DESC LIMIT ?"),
                {QString::fromLatin1(mot), limite});
}

QList<BaseDefinitions::Definition> BaseDefinitions::Chercher(const QString &texte, int limite) const
{
    // Each word quoted, so that nothing typed is read as the index's own syntax.
    static const QRegularExpression Mot(QStringLiteral("[\\w]+"), QRegularExpression::UseUnicodePropertiesOption);
    QStringList mots;
    for (auto it = Mot.globalMatch(texte); it.hasNext();)
        mots << u'"' + it.next().captured() + u'"';
    // Text with no word in it gives an empty list without a query.
    if (mots.isEmpty())
        return {};
    // The last word matches as a prefix, so a word still being typed finds clues. Example: "chat
    // no" gives "chat" "no"* with each word in quotes. Rows come newest inserted first.
    mots.last() += u'*';
    return Lire(QStringLiteral("SELECT d.mot, d.definition, d.sens, d.fichier, d.date FROM definitions_texte t "
                               "JOIN definitions d ON d.id = t.rowid WHERE definitions_texte MATCH ? "
                               "ORDER BY t.rowid DESC LIMIT ?"),
                {mots.join(u' '), limite});
}

qint64 BaseDefinitions::Nombre() const
{
    QSqlQuery q(QSqlDatabase::database(m_connexion, false));
    if (!q.exec(QStringLiteral("SELECT count(*) FROM definitions")) || !q.next())
        Echouer(Raison(q.lastError()));
    return q.value(0).toLongLong();
}
