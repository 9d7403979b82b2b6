<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>CheckMenuAccess</name>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>Connection</name>
    <message>
        <source>Cannot write %1: no number could be given to %2</source>
        <translation>Impossible d&apos;écrire %1 : aucun numéro n&apos;a pu être attribué à %2</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>The store %1 is not open</source>
        <translation>Le stockage %1 n&apos;est pas ouvert</translation>
    </message>
    <message>
        <source>Cannot use %1</source>
        <translation>Impossible d&apos;utiliser %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>the server takes from a computer only the choice to read aloud, not %1</source>
        <translation>le serveur n&apos;accepte d&apos;un ordinateur que le choix de la lecture à voix haute, pas %1</translation>
    </message>
    <message>
        <source>a lab&apos;s computer writes a record only by a quiz</source>
        <translation>un ordinateur de la salle n&apos;écrit un bilan que par un quiz</translation>
    </message>
    <message>
        <source>the server deletes a pupil only in normal mode, and the lab is in teacher mode</source>
        <translation>le serveur ne supprime un élève qu&apos;en mode normal, et la salle est en mode enseignant</translation>
    </message>
</context>
<context>
    <name>FactChart</name>
    <message numerus="yes">
        <source>%n answer(s) lie outside the grid.</source>
        <translation>
            <numerusform>%n réponse est en dehors de la grille.</numerusform>
            <numerusform>%n réponses sont en dehors de la grille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each pupil&apos;s last 10 answers to a fact count. R, red: below 60 % right. G, green: from 90 % right with a median of at most 5 s. B, blue: automatic, at least 9 of the last 10 right with a median of at most 3 s. A, amber: in between. Blank: no answers yet.</source>
        <translation>Les 10 dernières réponses de chaque élève à un calcul comptent. R, rouge : moins de 60 % juste. G, vert : au moins 90 % juste avec une médiane d&apos;au plus 5 s. B, bleu : automatique, au moins 9 des 10 dernières justes avec une médiane d&apos;au plus 3 s. A, orange : entre les deux. Vide : pas encore de réponse.</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>Facts 1 times 1 to 12 times 12</source>
        <translation>Calculs de 1 fois 1 à 12 fois 12</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 fois %2 : pas encore demandé</translation>
    </message>
    <message>
        <source>%1 times %2: %3 percent right</source>
        <translation>%1 fois %2 : %3 pour cent juste</translation>
    </message>
    <message>
        <source>%1, median %2 seconds</source>
        <translation>%1, médiane %2 secondes</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automatique</translation>
    </message>
    <message>
        <source>%1, red</source>
        <translation>%1, rouge</translation>
    </message>
    <message>
        <source>%1, amber</source>
        <translation>%1, orange</translation>
    </message>
    <message>
        <source>%1, green</source>
        <translation>%1, vert</translation>
    </message>
</context>
<context>
    <name>LabConnection</name>
    <message>
        <source>Cannot use the server %1: the PostgreSQL driver of Qt (libqt6sql6-psql) is not installed</source>
        <translation>Impossible d&apos;utiliser le serveur %1 : le pilote PostgreSQL de Qt (libqt6sql6-psql) n&apos;est pas installé</translation>
    </message>
    <message>
        <source>Cannot use the server %1: the certificate authority&apos;s file %2 (SslRootCert=) does not exist</source>
        <translation>Impossible d&apos;utiliser le serveur %1 : le fichier de l&apos;autorité de certification %2 (SslRootCert=) n&apos;existe pas</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message numerus="yes">
        <source>another computer holds what this needs and did not let it go within %n second(s); try again in a moment</source>
        <translation>
            <numerusform>un autre ordinateur tient ce dont ceci a besoin et ne l&apos;a pas libéré en %n seconde ; réessayez dans un instant</numerusform>
            <numerusform>un autre ordinateur tient ce dont ceci a besoin et ne l&apos;a pas libéré en %n secondes ; réessayez dans un instant</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabRights</name>
    <message>
        <source>The role %1 does not exist on the server: make it (CREATE ROLE %1 NOLOGIN), then run zorvane --create-tables again.</source>
        <translation>Le rôle %1 n&apos;existe pas sur le serveur : créez-le (CREATE ROLE %1 NOLOGIN), puis relancez zorvane --create-tables.</translation>
    </message>
    <message>
        <source>The role %1 may make temporary tables: as the database&apos;s owner, run REVOKE TEMPORARY ON DATABASE &lt;database&gt; FROM PUBLIC.</source>
        <translation>Le rôle %1 peut créer des tables temporaires : en tant que propriétaire de la base, lancez REVOKE TEMPORARY ON DATABASE &lt;base&gt; FROM PUBLIC.</translation>
    </message>
    <message>
        <source>The role %1 may hold advisory locks beyond a transaction, and with them keep every computer waiting: as the server&apos;s superuser (postgres), run in this database: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</source>
        <translation>Le rôle %1 peut garder des verrous consultatifs au-delà d&apos;une transaction, et faire ainsi attendre tous les ordinateurs : en tant que superutilisateur du serveur (postgres), lancez dans cette base : REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</translation>
    </message>
</context>
<context>
    <name>LabServer</name>
    <message>
        <source>PostgreSQL ignores the password file %1, as other accounts may read it: make it readable by its owner only (chmod 600 %1).</source>
        <translation>PostgreSQL ignore le fichier de mots de passe %1, car d&apos;autres comptes peuvent le lire : rendez-le lisible par son seul propriétaire (chmod 600 %1).</translation>
    </message>
    <message>
        <source>The server %1 could not be verified, as its certificate or the certificate authority&apos;s file is missing or does not match: %2. Name the authority&apos;s file with SslRootCert= in Zorvane&apos;s configuration file, or put it in ~/.postgresql/root.crt.</source>
        <translation>Le serveur %1 n&apos;a pas pu être vérifié, car son certificat ou le fichier de l&apos;autorité de certification manque ou ne correspond pas : %2. Indiquez le fichier de l&apos;autorité avec SslRootCert= dans le fichier de configuration de Zorvane, ou placez-le dans ~/.postgresql/root.crt.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1: %2</source>
        <translation>Impossible de joindre le serveur %1 : %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login: %2</source>
        <translation>Le serveur %1 a refusé la connexion : %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>the %1&apos;s</source>
        <translation>la table de %1</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>au hasard jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>niveau %1</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>révision</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Élève</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Demandé</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Tentés</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Justes</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Pourcentage</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <translation>Secondes par réponse</translation>
    </message>
    <message>
        <source>Level after</source>
        <translation>Niveau après</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Totaux</translation>
    </message>
    <message>
        <source>Last quiz</source>
        <translation>Dernier test</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>the spreadsheet could not be started</source>
        <translation>le classeur n&apos;a pas pu être créé</translation>
    </message>
</context>
<context>
    <name>PasswordForm</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The teacher password could not be read.</source>
        <translation>Le mot de passe de l&apos;enseignant n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Le mot de passe n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>A password may hold letters of Western European languages, digits, spaces and signs such as ! ? - . only. &quot;%1&quot; is not one of them: choose another password.</source>
        <translation>Un mot de passe ne peut contenir que des lettres des langues d&apos;Europe de l&apos;Ouest, des chiffres, des espaces et des signes comme ! ? - . « %1 » n&apos;en fait pas partie : choisissez un autre mot de passe.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong passwords were tried one after another. Wait %n second(s), then try again.</source>
        <translation>
            <numerusform>Trop de mots de passe erronés ont été essayés à la suite. Attendez %n seconde, puis réessayez.</numerusform>
            <numerusform>Trop de mots de passe erronés ont été essayés à la suite. Attendez %n secondes, puis réessayez.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Known facts</source>
        <translation>Calculs sus</translation>
    </message>
    <message>
        <source>Automatic facts</source>
        <translation>Calculs automatiques</translation>
    </message>
    <message>
        <source>Out of the %1 facts of the grid; a class shows the mean of its pupils who have answered.</source>
        <translation>Sur les %1 calculs de la grille ; une classe montre la moyenne de ses élèves qui ont répondu.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Progress chart</source>
        <translation>Graphique des progrès</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
</context>
<context>
    <name>QuizJournal</name>
    <message>
        <source>Cannot create %1</source>
        <translation>Impossible de créer %1</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>QuizSettingsPanel</name>
    <message>
        <source>Percentage Needed to Advance</source>
        <translation>Pourcentage pour monter</translation>
    </message>
    <message>
        <source>Percentage needed to advance</source>
        <translation>Pourcentage nécessaire pour monter de niveau</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Random:  1 to</source>
        <translation>Au hasard :  1 à</translation>
    </message>
    <message>
        <source>Random factors up to</source>
        <translation>Nombres au hasard jusqu&apos;à</translation>
    </message>
    <message>
        <source>Number Problems to be tested</source>
        <translation>Nombre de calculs</translation>
    </message>
    <message>
        <source>One problem fewer</source>
        <translation>Un calcul de moins</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Nombre de calculs</translation>
    </message>
    <message>
        <source>One more problem</source>
        <translation>Un calcul de plus</translation>
    </message>
    <message>
        <source>Time to be tested (sec)</source>
        <translation>Temps du test (s)</translation>
    </message>
    <message>
        <source>One second fewer</source>
        <translation>Une seconde de moins</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Temps en secondes</translation>
    </message>
    <message>
        <source>One more second</source>
        <translation>Une seconde de plus</translation>
    </message>
    <message>
        <source>the %1&apos;s</source>
        <translation>la table de %1</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>au hasard jusqu&apos;à %1</translation>
    </message>
    <message>
        <source>your own level</source>
        <translation>ton propre niveau</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n calcul</numerusform>
            <numerusform>%n calculs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Aujourd&apos;hui : %1</translation>
    </message>
    <message>
        <source>Today: %1, %2 or %3</source>
        <translation>Aujourd&apos;hui : %1, %2 ou %3</translation>
    </message>
    <message>
        <source>Today: %1, %2</source>
        <translation>Aujourd&apos;hui : %1, %2</translation>
    </message>
    <message>
        <source>Facts due for review first, then missed facts, then up to four new ones, each among facts you know.</source>
        <translation>D&apos;abord les calculs à revoir, puis ceux qui ont été manqués, puis jusqu&apos;à quatre nouveaux, chacun parmi des calculs que tu sais.</translation>
    </message>
    <message>
        <source>your practice</source>
        <translation>ta révision</translation>
    </message>
    <message>
        <source>Practice facts</source>
        <translation>Réviser les calculs</translation>
    </message>
    <message>
        <source>your practice in %1</source>
        <translation>tes révisions dans %1</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>No speech engine answers. Install speech-dispatcher with espeak-ng.</source>
        <translation>Aucun moteur de synthèse vocale ne répond. Installez speech-dispatcher avec espeak-ng.</translation>
    </message>
    <message>
        <source>This Zorvane was built without speech.</source>
        <translation>Ce Zorvane a été compilé sans synthèse vocale.</translation>
    </message>
    <message>
        <source>The speech engine stopped answering.</source>
        <translation>Le moteur de synthèse vocale ne répond plus.</translation>
    </message>
    <message>
        <source>The speech engine did not answer. Is speech-dispatcher working?</source>
        <translation>Le moteur de synthèse vocale n&apos;a pas répondu. speech-dispatcher fonctionne-t-il ?</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message numerus="yes">
        <source>Printed to %n files:

%1</source>
        <translation>
            <numerusform>Imprimé dans %n fichier :

%1</numerusform>
            <numerusform>Imprimé dans %n fichiers :

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>L&apos;imprimante %1 n&apos;a pas pu être démarrée.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 n&apos;a pas pu être écrit.</translation>
    </message>
    <message>
        <source>The report could not be printed to %1.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé sur %1.</translation>
    </message>
    <message>
        <source>This print needs these files too, and they are there already:

%1

Replace them?</source>
        <translation>Cette impression a aussi besoin de ces fichiers, qui existent déjà :

%1

Les remplacer ?</translation>
    </message>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not print to it.</source>
        <translation>%1 est un lien ou n&apos;est pas un fichier ordinaire, Zorvane n&apos;y imprime donc pas.</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>le fichier n&apos;a pas pu être écrit en entier</translation>
    </message>
    <message>
        <source>The report could not be printed to %1: %2</source>
        <translation>Le rapport n&apos;a pas pu être imprimé dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>RosterFile</name>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it.</source>
        <translation>%1 est un lien vers un autre fichier, Zorvane ne l&apos;utilise donc pas.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire, Zorvane ne l&apos;utilise donc pas.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>%1 is not a list of names.</source>
        <translation>%1 n&apos;est pas une liste de noms.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>Impossible de verrouiller %1 : %2</translation>
    </message>
    <message>
        <source>%1 is being changed by another copy of Zorvane.</source>
        <translation>%1 est en train d&apos;être modifié par un autre Zorvane.</translation>
    </message>
    <message>
        <source>%1 has been deleted.</source>
        <translation>%1 a été supprimé.</translation>
    </message>
</context>
<context>
    <name>RosterMessages</name>
    <message>
        <source>The list of names could not be read.</source>
        <translation>La liste des noms n&apos;a pas pu être lue.</translation>
    </message>
    <message>
        <source>%1 does not hold a list of names. Zorvane leaves it as it is and starts with an empty list.</source>
        <translation>%1 ne contient pas de liste de noms. Zorvane le laisse tel quel et démarre avec une liste vide.</translation>
    </message>
    <message>
        <source>The list of names could not be saved.</source>
        <translation>La liste des noms n&apos;a pas pu être enregistrée.</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics could not be saved.</source>
        <translation>Les résultats des élèves n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être effacés.</translation>
    </message>
    <message>
        <source>%1 was deleted while Zorvane was running. It has been written again from the list of names.</source>
        <translation>%1 a été supprimé pendant que Zorvane était ouvert. Le fichier a été réécrit à partir de la liste des noms.</translation>
    </message>
    <message>
        <source>The results of %1 were saved, but %1 could not be put back on the list of names.</source>
        <translation>Les résultats de %1 ont été enregistrés, mais %1 n&apos;a pas pu être remis dans la liste des noms.</translation>
    </message>
    <message>
        <source>Some lines of %1 hold no name Zorvane can keep: a damaged character, or more than %2 characters. They are left out of the list; type those names again.</source>
        <translation>Certaines lignes de %1 ne contiennent pas de nom que Zorvane puisse garder : un caractère abîmé, ou plus de %2 caractères. Elles sont laissées hors de la liste ; saisissez ces noms à nouveau.</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Lignes : %1</translation>
    </message>
</context>
<context>
    <name>RosterTable</name>
    <message>
        <source>the list of names on the server %1</source>
        <translation>la liste des noms sur le serveur %1</translation>
    </message>
    <message>
        <source>Cannot write %1: other computers kept changing it</source>
        <translation>Impossible d&apos;écrire %1 : d&apos;autres ordinateurs n&apos;ont cessé de la modifier</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it as its store.</source>
        <translation>%1 est un lien vers un autre fichier, Zorvane ne l&apos;utilise donc pas comme stockage.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it as its store.</source>
        <translation>%1 n&apos;est pas un fichier ordinaire, Zorvane ne l&apos;utilise donc pas comme stockage.</translation>
    </message>
    <message>
        <source>The store %1 is read-only: %2</source>
        <translation>Le stockage %1 est en lecture seule : %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>Impossible de créer %1 : %2</translation>
    </message>
</context>
<context>
    <name>StoreConfig</name>
    <message>
        <source>service %1</source>
        <translation>service %1</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 ne peut pas être lu.</translation>
    </message>
    <message>
        <source>%1 holds a password. Zorvane takes the password from PostgreSQL&apos;s password file (~/.pgpass) or service file only; remove it from %1.</source>
        <translation>%1 contient un mot de passe. Zorvane prend le mot de passe uniquement dans le fichier de mots de passe de PostgreSQL (~/.pgpass) ou dans le fichier de service ; retirez-le de %1.</translation>
    </message>
    <message>
        <source>%1 names no valid Port.</source>
        <translation>%1 n&apos;indique aucun Port valide.</translation>
    </message>
    <message>
        <source>%1 names an SslMode other than require, verify-ca or verify-full.</source>
        <translation>%1 indique un SslMode autre que require, verify-ca ou verify-full.</translation>
    </message>
    <message>
        <source>%1 names neither a Database nor a Service.</source>
        <translation>%1 n&apos;indique ni Database ni Service.</translation>
    </message>
    <message>
        <source>%1 names a Service that is not a plain name: use only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 indique un Service qui n&apos;est pas un simple nom : utilisez seulement des lettres, des chiffres, &quot;.&quot;, &quot;-&quot; et &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names an SslRootCert that is not a full path without &quot;;&quot;: name the file from &quot;/&quot;.</source>
        <translation>%1 indique un SslRootCert qui n&apos;est pas un chemin complet sans &quot;;&quot; : indiquez le fichier à partir de &quot;/&quot;.</translation>
    </message>
    <message>
        <source>%1 names a PupilsRole that is not a plain role name: use only lower-case letters, digits and &quot;_&quot;.</source>
        <translation>%1 indique un PupilsRole qui n&apos;est pas un simple nom de rôle : n&apos;utilisez que des minuscules, des chiffres et &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names a ConnectTimeout other than 1 to 60 seconds.</source>
        <translation>%1 indique un ConnectTimeout hors de 1 à 60 secondes.</translation>
    </message>
</context>
<context>
    <name>StoreSchema</name>
    <message>
        <source>The store %1 was made by a newer Zorvane (store version %2); this Zorvane knows store versions up to %3. Use the newer Zorvane.</source>
        <translation>Le stockage %1 a été créé par un Zorvane plus récent (version de stockage %2) ; ce Zorvane connaît les versions de stockage jusqu&apos;à %3. Utilisez le Zorvane plus récent.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>Impossible d&apos;ouvrir %1</translation>
    </message>
    <message>
        <source>The server %1 has no tables for Zorvane yet: run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>Le serveur %1 n&apos;a pas encore de tables pour Zorvane : lancez une fois &quot;zorvane --create-tables&quot; avec les droits du propriétaire de la base</translation>
    </message>
    <message>
        <source>The server %1 holds the tables of an older Zorvane (store version %2; this Zorvane needs %3): run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>Le serveur %1 contient les tables d&apos;un Zorvane plus ancien (version de stockage %2 ; ce Zorvane a besoin de %3) : lancez une fois &quot;zorvane --create-tables&quot; avec les droits du propriétaire de la base</translation>
    </message>
</context>
<context>
    <name>TeacherValues</name>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>the server keeps the old password, as the old password given does not match it (it may have been changed on another computer)</source>
        <translation>le serveur garde l&apos;ancien mot de passe, car l&apos;ancien mot de passe donné ne correspond pas (il a peut-être été changé sur un autre ordinateur)</translation>
    </message>
    <message>
        <source>the server leaves teacher mode only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>le serveur ne quitte le mode enseignant qu&apos;avec le mot de passe de l&apos;enseignant, et le mot de passe donné ne correspond pas (il a peut-être été changé sur un autre ordinateur)</translation>
    </message>
    <message>
        <source>the server takes the teacher&apos;s settings only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>le serveur n&apos;accepte les réglages de l&apos;enseignant qu&apos;avec le mot de passe de l&apos;enseignant, et le mot de passe donné ne correspond pas (il a peut-être été changé sur un autre ordinateur)</translation>
    </message>
    <message numerus="yes">
        <source>too many wrong teacher passwords were tried one after another: the server checks the next one in %n second(s)</source>
        <translation>
            <numerusform>trop de mots de passe enseignant erronés ont été essayés à la suite : le serveur vérifie le prochain dans %n seconde</numerusform>
            <numerusform>trop de mots de passe enseignant erronés ont été essayés à la suite : le serveur vérifie le prochain dans %n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>WeekWords</name>
    <message>
        <source>%1&apos;s</source>
        <translation>%1</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>la table de %1</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 mixed</source>
        <translation>%1 en mélange</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 et %2</translation>
    </message>
    <message numerus="yes">
        <source>%n fact(s)</source>
        <translation>
            <numerusform>%n calcul</numerusform>
            <numerusform>%n calculs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more fact(s)</source>
        <translation>
            <numerusform>%n autre calcul</numerusform>
            <numerusform>%n autres calculs</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1, et %2</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not write to it.</source>
        <translation>%1 est un lien ou n&apos;est pas un fichier ordinaire, Zorvane n&apos;y écrit donc pas.</translation>
    </message>
    <message>
        <source>The printer chosen could not be kept for the next time Zorvane starts.</source>
        <translation>L&apos;imprimante choisie n&apos;a pas pu être gardée pour le prochain démarrage de Zorvane.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>À propos de %1</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 version %2</translation>
    </message>
    <message>
        <source>Published by the Zorvane team.</source>
        <translation>Publié par l&apos;équipe Zorvane.</translation>
    </message>
    <message>
        <source>This program is provided as it is, without warranty of any kind. Use it at your own risk; the makers are not liable for any damage or loss that comes of its use.</source>
        <translation>Ce programme est fourni tel quel, sans aucune garantie. Vous l&apos;utilisez à vos risques ; les auteurs ne sont pas responsables des dommages ou des pertes liés à son utilisation.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>Infos &amp;système...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Les informations système ne sont pas disponibles pour le moment</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Ancien mot de passe :</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Nouveau mot de passe :</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Répéter le mot de passe :</translation>
    </message>
    <message>
        <source>Password Incorrect, Please try again</source>
        <translation>Mot de passe incorrect, veuillez réessayer</translation>
    </message>
    <message>
        <source>Password Changed Successfully</source>
        <translation>Le mot de passe a été changé</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Les mots de passe ne sont pas identiques, veuillez réessayer</translation>
    </message>
</context>
<context>
    <name>frmFactChart</name>
    <message>
        <source>Fact Chart</source>
        <translation>Tableau des calculs</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Élèves</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Toute la classe</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>&amp;Exporter en CSV...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>The answers could not be read.</source>
        <translation>Les réponses n&apos;ont pas pu être lues.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), %2 of them outside the grid (a factor above 12).</source>
        <translation>
            <numerusform>%1 : %n réponse, dont %2 en dehors de la grille (un nombre au-dessus de 12).</numerusform>
            <numerusform>%1 : %n réponses, dont %2 en dehors de la grille (un nombre au-dessus de 12).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s).</source>
        <translation>
            <numerusform>%1 : %n réponse.</numerusform>
            <numerusform>%1 : %n réponses.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Fact Chart</source>
        <translation>Imprimer le tableau des calculs</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Calculs de %1</translation>
    </message>
    <message>
        <source>The fact chart could not be printed.</source>
        <translation>Le tableau des calculs n&apos;a pas pu être imprimé.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Exporter les réponses</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Exportation des réponses...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>Les réponses n&apos;ont pas pu être exportées.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d&apos;écrire %1 : %2</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>P&amp;rogrès...</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Progrès : %1</translation>
    </message>
    <message>
        <source>&amp;Quizzes...</source>
        <translation>&amp;Tests...</translation>
    </message>
    <message>
        <source>Export &amp;Marks...</source>
        <translation>Exporter les &amp;notes...</translation>
    </message>
    <message>
        <source>The quizzes could not be read.</source>
        <translation>Les tests n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Quizzes of %1</source>
        <translation>Tests de %1</translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx);;CSV files (*.csv)</source>
        <translation>Classeurs (*.xlsx);;Fichiers CSV (*.csv)</translation>
    </message>
    <message>
        <source>The marks could not be exported.</source>
        <translation>Les notes n&apos;ont pas pu être exportées.</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Seulement %1</translation>
    </message>
</context>
<context>
    <name>frmImportNames</name>
    <message>
        <source>Import Names</source>
        <translation>Importer des noms</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Listes de classe (*.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>%1 holds no text, so no names can be read from it. Save the class list as a text or CSV file first.</source>
        <translation>%1 ne contient pas de texte, aucun nom ne peut donc y être lu. Enregistrez d&apos;abord la liste de la classe en fichier texte ou CSV.</translation>
    </message>
    <message>
        <source>&amp;Name from:</source>
        <translation>&amp;Nom pris dans :</translation>
    </message>
    <message>
        <source>&amp;Then add:</source>
        <translation>&amp;Puis ajouter :</translation>
    </message>
    <message>
        <source>The &amp;first line names the columns</source>
        <translation>La &amp;première ligne nomme les colonnes</translation>
    </message>
    <message>
        <source>What happens to each line</source>
        <translation>Ce que devient chaque ligne</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Ce qui se passe</translation>
    </message>
    <message>
        <source>&amp;Add Names</source>
        <translation>&amp;Ajouter les noms</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>rien</translation>
    </message>
    <message>
        <source>each whole line</source>
        <translation>chaque ligne entière</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>colonne %1</translation>
    </message>
    <message>
        <source>added</source>
        <translation>ajouté</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>déjà dans la liste</translation>
    </message>
    <message>
        <source>skipped: in the file twice</source>
        <translation>ignoré : deux fois dans le fichier</translation>
    </message>
    <message>
        <source>skipped: no name</source>
        <translation>ignoré : pas de nom</translation>
    </message>
    <message>
        <source>skipped: the column names</source>
        <translation>ignoré : les noms des colonnes</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) will be added.</source>
        <translation>
            <numerusform>%n nom sera ajouté.</numerusform>
            <numerusform>%n noms seront ajoutés.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is larger than any class list (%2 MB or more), so Zorvane does not read it. Choose the class list itself, saved as a text or CSV file.</source>
        <translation>%1 est plus grand que toute liste de classe (%2 Mo ou plus), Zorvane ne le lit donc pas. Choisissez la liste de la classe elle-même, enregistrée en fichier texte ou CSV.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than any class list, so no names are added from it. Choose the class list itself.</source>
        <translation>%1 a plus de %2 lignes, plus que toute liste de classe, aucun nom n&apos;en est donc ajouté. Choisissez la liste de la classe elle-même.</translation>
    </message>
    <message>
        <source>skipped: a damaged character</source>
        <translation>ignoré : un caractère abîmé</translation>
    </message>
    <message>
        <source>skipped: longer than %1 characters</source>
        <translation>ignoré : plus de %1 caractères</translation>
    </message>
    <message>
        <source> (a quote is not closed in this line)</source>
        <translation> (un guillemet n&apos;est pas fermé dans cette ligne)</translation>
    </message>
    <message>
        <source>S&amp;kip the first line: it is a title, not a name</source>
        <translation>&amp;Ignorer la première ligne : c&apos;est un titre, pas un nom</translation>
    </message>
    <message>
        <source>skipped: a title, not a name</source>
        <translation>ignorée : un titre, pas un nom</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Lab store: %1</source>
        <translation>Stockage de la salle : %1</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics cannot be kept. Zorvane starts in teacher mode.</source>
        <translation>Les résultats des élèves ne peuvent pas être gardés. Zorvane démarre en mode enseignant.</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be read, so Zorvane starts in teacher mode.</source>
        <translation>Les réglages de l&apos;enseignant n&apos;ont pas pu être lus, Zorvane démarre donc en mode enseignant.</translation>
    </message>
    <message>
        <source>The teacher mode could not be saved.</source>
        <translation>Le mode enseignant n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>My Facts...</source>
        <translation>&amp;Mes calculs...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>Teacher Mode Settings</source>
        <translation>Réglages du mode enseignant</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>Passer en mode normal</translation>
    </message>
    <message>
        <source>Switch to Teacher Mode</source>
        <translation>Passer en mode enseignant</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Changer le mot de passe</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Noms</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Ton nom</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>Effacer le nom</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>Ajouter le nom</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Commencer</translation>
    </message>
    <message>
        <source>Name already exists, Please choose another.</source>
        <translation>Ce nom existe déjà. Choisis-en un autre.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Saisie non valable</translation>
    </message>
    <message>
        <source>The quiz cannot start: the teacher&apos;s settings could not be read.</source>
        <translation>Le test ne peut pas commencer : les réglages de l&apos;enseignant n&apos;ont pas pu être lus.</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Indique un temps ou un nombre de calculs</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Il manque une donnée</translation>
    </message>
    <message>
        <source>Number needs be between 1 and 30</source>
        <translation>Le nombre doit être entre 1 et 30</translation>
    </message>
    <message>
        <source>Invalid Number</source>
        <translation>Nombre non valable</translation>
    </message>
    <message>
        <source>Name must be entered to continue</source>
        <translation>Écris ton nom pour continuer</translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation>Écris ton nom</translation>
    </message>
    <message>
        <source>The quiz cannot start: the level of %1 could not be read.</source>
        <translation>Le test ne peut pas commencer : le niveau de %1 n&apos;a pas pu être lu.</translation>
    </message>
    <message>
        <source>The quiz cannot start: the answers of %1 could not be read.</source>
        <translation>Le test ne peut pas commencer : les réponses de %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Type your name first, then choose My Facts.</source>
        <translation>Écris d&apos;abord ton nom, puis choisis Mes calculs.</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Mes calculs</translation>
    </message>
    <message>
        <source>The answers of %1 could not be read.</source>
        <translation>Les réponses de %1 n&apos;ont pas pu être lues.</translation>
    </message>
    <message>
        <source>Import Names...</source>
        <translation>Importer des noms...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Lire à voix haute</translation>
    </message>
    <message>
        <source>Starting the speech engine...</source>
        <translation>Démarrage de la synthèse vocale...</translation>
    </message>
    <message>
        <source>Reads each question, the verdict and the level message aloud.</source>
        <translation>Lit à voix haute chaque calcul, le verdict et le message de niveau.</translation>
    </message>
    <message>
        <source>The choice to read aloud could not be saved.</source>
        <translation>Le choix de la lecture à voix haute n&apos;a pas pu être enregistré.</translation>
    </message>
    <message>
        <source>No speech engine is installed: install speech-dispatcher with espeak-ng.</source>
        <translation>Aucune synthèse vocale n&apos;est installée : installez speech-dispatcher avec espeak-ng.</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes of this computer wait for the server</source>
        <translation>
            <numerusform>%n test de cet ordinateur attend le serveur</numerusform>
            <numerusform>%n tests de cet ordinateur attendent le serveur</numerusform>
        </translation>
    </message>
    <message>
        <source>The store kept the names of these pupils with an unseen mark or with an accent written apart, so that they looked like other names. Each is kept now as it looks, with all its statistics:

%1</source>
        <translation>Le stockage gardait les noms de ces élèves avec une marque invisible ou avec un accent écrit à part, si bien qu&apos;ils ressemblaient à d&apos;autres noms. Chacun est gardé maintenant tel qu&apos;il s&apos;affiche, avec toutes ses statistiques :

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them only while Zorvane stays open, as the disk took no file</source>
        <translation>
            <numerusform>%n d&apos;entre eux seulement tant que Zorvane reste ouvert, car le disque n&apos;a pris aucun fichier</numerusform>
            <numerusform>%n d&apos;entre eux seulement tant que Zorvane reste ouvert, car le disque n&apos;a pris aucun fichier</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the server refused %n of them (%1: %2)</source>
        <translation>
            <numerusform>le serveur en a refusé %n (%1 : %2)</numerusform>
            <numerusform>le serveur en a refusé %n (%1 : %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>A quiz kept on this computer for the server could not be read and was moved aside; its results cannot be sent:
%1</source>
        <translation>Un quiz gardé sur cet ordinateur pour le serveur n&apos;a pas pu être lu et a été mis de côté ; ses résultats ne peuvent pas être envoyés :
%1</translation>
    </message>
    <message>
        <source>Lab store</source>
        <translation>Stockage de la salle</translation>
    </message>
    <message>
        <source>Teacher mode is on: the teacher&apos;s settings are in force.</source>
        <translation>Le mode enseignant est activé : les réglages de l&apos;enseignant s&apos;appliquent.</translation>
    </message>
    <message>
        <source>Teacher mode is off.</source>
        <translation>Le mode enseignant est désactivé.</translation>
    </message>
    <message>
        <source>Read Aloud cannot be used: %1</source>
        <translation>La lecture à voix haute n&apos;est pas possible : %1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Lire à voix haute</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Correct</source>
        <translation>Juste</translation>
    </message>
    <message>
        <source>Number Correct</source>
        <translation>Bonnes réponses</translation>
    </message>
    <message>
        <source>Number Wrong</source>
        <translation>Erreurs</translation>
    </message>
    <message>
        <source>Number Attempted</source>
        <translation>Calculs faits</translation>
    </message>
    <message>
        <source>Percentage Correct</source>
        <translation>Pourcentage de réussite</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Ta réponse</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 fois %2</translation>
    </message>
    <message>
        <source>Sorry %1 X %2 = %3</source>
        <translation>Dommage : %1 X %2 = %3</translation>
    </message>
    <message>
        <source>Sorry, %1 times %2 is %3</source>
        <translation>Dommage, %1 fois %2 font %3</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Temps</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être enregistrés.</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Le temps est écoulé</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved on this computer. They are kept while Zorvane stays open and go to the server once it is back: do not close Zorvane before then.</source>
        <translation>Les résultats de %1 n&apos;ont pas pu être enregistrés sur cet ordinateur. Ils sont gardés tant que Zorvane reste ouvert et partent au serveur dès son retour : ne fermez pas Zorvane avant.</translation>
    </message>
</context>
<context>
    <name>frmMyFacts</name>
    <message>
        <source>%1 times %2: you know it</source>
        <translation>%1 fois %2 : tu le sais</translation>
    </message>
    <message>
        <source>%1 times %2: you are learning it</source>
        <translation>%1 fois %2 : tu l&apos;apprends</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 fois %2 : pas encore demandé</translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Mes calculs : %1</translation>
    </message>
    <message>
        <source>My facts</source>
        <translation>Mes calculs</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 times %2: you know it in a flash</source>
        <translation>%1 fois %2 : tu le sais en un éclair</translation>
    </message>
    <message>
        <source>You are learning your facts: each one you know gets a star.</source>
        <translation>Tu apprends tes calculs : chacun que tu sais reçoit une étoile.</translation>
    </message>
    <message>
        <source>You know %1 of the %2 facts.</source>
        <translation>Tu sais %1 calculs sur %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them in a flash.</source>
        <translation>
            <numerusform>dont %n en un éclair.</numerusform>
            <numerusform>dont %n en un éclair.</numerusform>
        </translation>
    </message>
    <message>
        <source>A full star for every fact you know, two stars for the ones you know in a flash (3 seconds or less), a hollow star for the ones you are learning.</source>
        <translation>Une étoile pleine pour chaque calcul que tu sais, deux étoiles pour ceux que tu sais en un éclair (en 3 secondes ou moins), une étoile vide pour ceux que tu apprends.</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Saisir le mot de passe</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Mot de passe :</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Répéter le mot de passe :</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Les mots de passe ne sont pas identiques, veuillez réessayer</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Nouveau mot de passe</translation>
    </message>
    <message>
        <source>Password Saved Successfully</source>
        <translation>Le mot de passe a été enregistré</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Mot de passe :</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Mot de passe incorrect, réessayez !</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Connexion</translation>
    </message>
</context>
<context>
    <name>frmPastQuizzes</name>
    <message>
        <source>No quiz is recorded yet. Quizzes taken before Zorvane 2.14 are not listed.</source>
        <translation>Aucun test n&apos;est encore enregistré. Les tests faits avant Zorvane 2.14 ne sont pas listés.</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes), the newest first.</source>
        <translation>
            <numerusform>%n test, le plus récent d&apos;abord.</numerusform>
            <numerusform>%n tests, les plus récents d&apos;abord.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <source>Pupils to print</source>
        <translation>Élèves à imprimer</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Tout imprimer</translation>
    </message>
    <message>
        <source>Print Individual</source>
        <translation>Imprimer certains</translation>
    </message>
    <message>
        <source>Print Graph of</source>
        <translation>Imprimer le graphique</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Rapport de classe</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Le rapport n&apos;a pas pu être créé.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Le rapport n&apos;a pas pu être imprimé.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>No answers yet.</source>
        <translation>Pas encore de réponse.</translation>
    </message>
    <message>
        <source>From the week of %1 to the week of %2: known facts from %3 to %4, automatic facts from %5 to %6, out of %7.</source>
        <translation>De la semaine du %1 à la semaine du %2 : calculs sus de %3 à %4, automatiques de %5 à %6, sur %7.</translation>
    </message>
    <message>
        <source>Solid green line: known facts. Dashed blue line: automatic facts (at least 9 of the last 10 right within 3 s).</source>
        <translation>Ligne verte continue : calculs sus. Ligne bleue en tirets : calculs automatiques (au moins 9 des 10 derniers justes en 3 s).</translation>
    </message>
    <message>
        <source>Known and automatic facts by week</source>
        <translation>Calculs sus et automatiques par semaine</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Semaine du</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Sus</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatiques</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Imprimer les progrès</translation>
    </message>
    <message>
        <source>The progress could not be printed.</source>
        <translation>Les progrès n&apos;ont pas pu être imprimés.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>N/A</source>
        <translation>N/D</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Résultats</translation>
    </message>
    <message>
        <source>Current Statistics</source>
        <translation>Ce test</translation>
    </message>
    <message>
        <source>Total Correct:</source>
        <translation>Bonnes réponses :</translation>
    </message>
    <message>
        <source>Percentage Right:</source>
        <translation>Pourcentage de réussite :</translation>
    </message>
    <message>
        <source>Time Per Answer</source>
        <translation>Temps par réponse</translation>
    </message>
    <message>
        <source>Last Statistics</source>
        <translation>Test précédent</translation>
    </message>
    <message>
        <source>Overall Statistics</source>
        <translation>En tout</translation>
    </message>
    <message>
        <source>Sorry, You didn&apos;t move up to next level.  Better luck next time.</source>
        <translation>Dommage, tu ne montes pas de niveau cette fois. Bonne chance pour la prochaine !</translation>
    </message>
    <message>
        <source>Number Level</source>
        <translation>Niveau</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Results for %1</source>
        <translation>Résultats de %1</translation>
    </message>
    <message>
        <source>Congratulations, You moved up to level %1</source>
        <translation>Bravo, tu montes au niveau %1</translation>
    </message>
    <message>
        <source>Your results are kept on this computer and will be sent to the class when the server is back</source>
        <translation>Tes résultats sont gardés sur cet ordinateur et seront envoyés à la classe quand le serveur sera de retour</translation>
    </message>
</context>
<context>
    <name>frmTeacherMode</name>
    <message>
        <source>Teacher Mode Setting</source>
        <translation>Réglages du mode enseignant</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Imprimer le rapport</translation>
    </message>
    <message>
        <source>Fact Chart...</source>
        <translation>Tableau des calculs...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Un temps ou un nombre de calculs doit être indiqué</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Il manque une donnée</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be saved; they hold until Zorvane closes.</source>
        <translation>Les réglages de l&apos;enseignant n&apos;ont pas pu être enregistrés ; ils restent valables jusqu&apos;à la fermeture de Zorvane.</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>Table de %1</translation>
    </message>
    <message>
        <source>Mixed in every quiz this week</source>
        <translation>Mélangées dans chaque test cette semaine</translation>
    </message>
    <message>
        <source>Ticked tables and facts are mixed in every quiz, and practice keeps to them. None ticked: each quiz asks what is chosen above.</source>
        <translation>Les tables et les calculs cochés sont mélangés dans chaque test, et les révisions s&apos;y limitent. Aucun coché : chaque test demande ce qui est choisi plus haut.</translation>
    </message>
    <message>
        <source>Facts...</source>
        <translation>Calculs...</translation>
    </message>
    <message>
        <source>No single facts</source>
        <translation>Aucun calcul seul</translation>
    </message>
    <message>
        <source>Facts: %1</source>
        <translation>Calculs : %1</translation>
    </message>
    <message>
        <source>This week&apos;s tables and facts</source>
        <translation>Les tables et les calculs de la semaine</translation>
    </message>
</context>
<context>
    <name>frmWeekFacts</name>
    <message>
        <source>This Week&apos;s Facts</source>
        <translation>Calculs de la semaine</translation>
    </message>
    <message>
        <source>Tick the facts the class works on this week. They are mixed with the tables ticked in the teacher settings.</source>
        <translation>Coche les calculs que la classe travaille cette semaine. Ils sont mélangés avec les tables cochées dans les réglages de l&apos;enseignant.</translation>
    </message>
    <message>
        <source>This week&apos;s facts</source>
        <translation>Calculs de la semaine</translation>
    </message>
    <message>
        <source>× %1</source>
        <translation>× %1</translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>coché</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>non coché</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zorvane cannot start: %1</source>
        <translation>Zorvane ne peut pas démarrer : %1</translation>
    </message>
    <message>
        <source>Bringing the store %1 up to date for this Zorvane...</source>
        <translation>Mise à jour du stockage %1 pour ce Zorvane...</translation>
    </message>
</context>
</TS>
