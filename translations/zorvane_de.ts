<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>CheckMenuAccess</name>
    <message>
        <source>On</source>
        <translation>An</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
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
        <translation>%1 kann nicht geschrieben werden: %2 konnte keine Nummer erhalten</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>The store %1 is not open</source>
        <translation>Der Speicher %1 ist nicht geöffnet</translation>
    </message>
    <message>
        <source>Cannot use %1</source>
        <translation>%1 kann nicht benutzt werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>the server takes from a computer only the choice to read aloud, not %1</source>
        <translation>der Server nimmt von einem Computer nur die Wahl des Vorlesens an, nicht %1</translation>
    </message>
    <message>
        <source>a lab&apos;s computer writes a record only by a quiz</source>
        <translation>ein Computer des Computerraums schreibt ein Ergebnis nur durch ein Quiz</translation>
    </message>
    <message>
        <source>the server deletes a pupil only in normal mode, and the lab is in teacher mode</source>
        <translation>der Server löscht einen Schüler nur im normalen Modus, und der Computerraum ist im Lehrermodus</translation>
    </message>
</context>
<context>
    <name>FactChart</name>
    <message numerus="yes">
        <source>%n answer(s) lie outside the grid.</source>
        <translation>
            <numerusform>%n Antwort liegt außerhalb der Tabelle.</numerusform>
            <numerusform>%n Antworten liegen außerhalb der Tabelle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Each pupil&apos;s last 10 answers to a fact count. R, red: below 60 % right. G, green: from 90 % right with a median of at most 5 s. B, blue: automatic, at least 9 of the last 10 right with a median of at most 3 s. A, amber: in between. Blank: no answers yet.</source>
        <translation>Es zählen die letzten 10 Antworten jedes Kindes zu einer Aufgabe. R, rot: unter 60 % richtig. G, grün: ab 90 % richtig und im Median höchstens 5 s. B, blau: automatisch, mindestens 9 der letzten 10 richtig und im Median höchstens 3 s. A, gelb: dazwischen. Leer: noch keine Antworten.</translation>
    </message>
</context>
<context>
    <name>FactGrid</name>
    <message>
        <source>Facts 1 times 1 to 12 times 12</source>
        <translation>Aufgaben 1 mal 1 bis 12 mal 12</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 mal %2: noch nicht gefragt</translation>
    </message>
    <message>
        <source>%1 times %2: %3 percent right</source>
        <translation>%1 mal %2: %3 Prozent richtig</translation>
    </message>
    <message>
        <source>%1, median %2 seconds</source>
        <translation>%1, Median %2 Sekunden</translation>
    </message>
    <message>
        <source>%1, automatic</source>
        <translation>%1, automatisch</translation>
    </message>
    <message>
        <source>%1, red</source>
        <translation>%1, rot</translation>
    </message>
    <message>
        <source>%1, amber</source>
        <translation>%1, gelb</translation>
    </message>
    <message>
        <source>%1, green</source>
        <translation>%1, grün</translation>
    </message>
</context>
<context>
    <name>LabConnection</name>
    <message>
        <source>Cannot use the server %1: the PostgreSQL driver of Qt (libqt6sql6-psql) is not installed</source>
        <translation>Der Server %1 kann nicht benutzt werden: Der PostgreSQL-Treiber von Qt (libqt6sql6-psql) ist nicht installiert</translation>
    </message>
    <message>
        <source>Cannot use the server %1: the certificate authority&apos;s file %2 (SslRootCert=) does not exist</source>
        <translation>Der Server %1 kann nicht verwendet werden: Die Datei der Zertifizierungsstelle %2 (SslRootCert=) gibt es nicht</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message numerus="yes">
        <source>another computer holds what this needs and did not let it go within %n second(s); try again in a moment</source>
        <translation>
            <numerusform>ein anderer Computer hält fest, was dies braucht, und hat es nicht innerhalb von %n Sekunde freigegeben; bitte gleich noch einmal versuchen</numerusform>
            <numerusform>ein anderer Computer hält fest, was dies braucht, und hat es nicht innerhalb von %n Sekunden freigegeben; bitte gleich noch einmal versuchen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>LabRights</name>
    <message>
        <source>The role %1 does not exist on the server: make it (CREATE ROLE %1 NOLOGIN), then run zorvane --create-tables again.</source>
        <translation>Die Rolle %1 gibt es auf dem Server nicht: Legen Sie sie an (CREATE ROLE %1 NOLOGIN) und führen Sie dann zorvane --create-tables erneut aus.</translation>
    </message>
    <message>
        <source>The role %1 may make temporary tables: as the database&apos;s owner, run REVOKE TEMPORARY ON DATABASE &lt;database&gt; FROM PUBLIC.</source>
        <translation>Die Rolle %1 darf temporäre Tabellen anlegen: Führen Sie als Eigentümer der Datenbank REVOKE TEMPORARY ON DATABASE &lt;Datenbank&gt; FROM PUBLIC aus.</translation>
    </message>
    <message>
        <source>The role %1 may hold advisory locks beyond a transaction, and with them keep every computer waiting: as the server&apos;s superuser (postgres), run in this database: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</source>
        <translation>Die Rolle %1 darf Advisory Locks über eine Transaktion hinaus halten und damit jeden Computer warten lassen: Führen Sie als Superuser des Servers (postgres) in dieser Datenbank aus: REVOKE EXECUTE ON FUNCTION %2 FROM PUBLIC;</translation>
    </message>
</context>
<context>
    <name>LabServer</name>
    <message>
        <source>PostgreSQL ignores the password file %1, as other accounts may read it: make it readable by its owner only (chmod 600 %1).</source>
        <translation>PostgreSQL übergeht die Passwortdatei %1, da andere Konten sie lesen können: Machen Sie sie nur für ihren Eigentümer lesbar (chmod 600 %1).</translation>
    </message>
    <message>
        <source>The server %1 could not be verified, as its certificate or the certificate authority&apos;s file is missing or does not match: %2. Name the authority&apos;s file with SslRootCert= in Zorvane&apos;s configuration file, or put it in ~/.postgresql/root.crt.</source>
        <translation>Der Server %1 konnte nicht geprüft werden, da sein Zertifikat oder die Datei der Zertifizierungsstelle fehlt oder nicht passt: %2. Nennen Sie die Datei der Zertifizierungsstelle mit SslRootCert= in der Konfigurationsdatei von Zorvane, oder legen Sie sie nach ~/.postgresql/root.crt.</translation>
    </message>
    <message>
        <source>Cannot reach the server %1: %2</source>
        <translation>Der Server %1 ist nicht erreichbar: %2</translation>
    </message>
    <message>
        <source>The server %1 refused the login: %2</source>
        <translation>Der Server %1 hat die Anmeldung abgelehnt: %2</translation>
    </message>
</context>
<context>
    <name>Marks</name>
    <message>
        <source>the %1&apos;s</source>
        <translation>die %1er-Reihe</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>gemischt bis %1</translation>
    </message>
    <message>
        <source>level %1</source>
        <translation>Stufe %1</translation>
    </message>
    <message>
        <source>practice</source>
        <translation>Üben</translation>
    </message>
    <message>
        <source>Quizzes</source>
        <translation>Tests</translation>
    </message>
    <message>
        <source>Pupil</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Date and time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Asked</source>
        <translation>Aufgaben</translation>
    </message>
    <message>
        <source>Attempted</source>
        <translation>Bearbeitet</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Percentage</source>
        <translation>Prozent</translation>
    </message>
    <message>
        <source>Seconds per answer</source>
        <translation>Sekunden pro Antwort</translation>
    </message>
    <message>
        <source>Level after</source>
        <translation>Stufe danach</translation>
    </message>
    <message>
        <source>Totals</source>
        <translation>Summen</translation>
    </message>
    <message>
        <source>Last quiz</source>
        <translation>Letzter Test</translation>
    </message>
    <message>
        <source>Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>the spreadsheet could not be started</source>
        <translation>die Tabelle konnte nicht angelegt werden</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The teacher password could not be read.</source>
        <translation>Das Lehrer-Passwort konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The password could not be saved.</source>
        <translation>Das Passwort konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>A password may hold letters of Western European languages, digits, spaces and signs such as ! ? - . only. &quot;%1&quot; is not one of them: choose another password.</source>
        <translation>Ein Passwort darf nur Buchstaben westeuropäischer Sprachen, Ziffern, Leerzeichen und Zeichen wie ! ? - . enthalten. „%1“ gehört nicht dazu: Wählen Sie ein anderes Passwort.</translation>
    </message>
    <message numerus="yes">
        <source>Too many wrong passwords were tried one after another. Wait %n second(s), then try again.</source>
        <translation>
            <numerusform>Es wurden zu viele falsche Passwörter nacheinander versucht. Warten Sie %n Sekunde und versuchen Sie es dann noch einmal.</numerusform>
            <numerusform>Es wurden zu viele falsche Passwörter nacheinander versucht. Warten Sie %n Sekunden und versuchen Sie es dann noch einmal.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>Week of</source>
        <translation>Woche vom</translation>
    </message>
    <message>
        <source>Known facts</source>
        <translation>Gekonnte Aufgaben</translation>
    </message>
    <message>
        <source>Automatic facts</source>
        <translation>Automatische Aufgaben</translation>
    </message>
    <message>
        <source>Out of the %1 facts of the grid; a class shows the mean of its pupils who have answered.</source>
        <translation>Von den %1 Aufgaben der Tabelle; eine Klasse zeigt den Mittelwert ihrer Kinder, die schon geantwortet haben.</translation>
    </message>
</context>
<context>
    <name>ProgressChart</name>
    <message>
        <source>Progress chart</source>
        <translation>Fortschrittsdiagramm</translation>
    </message>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
</context>
<context>
    <name>QuizJournal</name>
    <message>
        <source>Cannot create %1</source>
        <translation>%1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>QuizSettingsPanel</name>
    <message>
        <source>Percentage Needed to Advance</source>
        <translation>Prozent zum Aufsteigen</translation>
    </message>
    <message>
        <source>Percentage needed to advance</source>
        <translation>Prozent, die zum Aufsteigen nötig sind</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>Random:  1 to</source>
        <translation>Zufall:  1 bis</translation>
    </message>
    <message>
        <source>Random factors up to</source>
        <translation>Zufallszahlen bis</translation>
    </message>
    <message>
        <source>Number Problems to be tested</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>One problem fewer</source>
        <translation>Eine Aufgabe weniger</translation>
    </message>
    <message>
        <source>Number of problems</source>
        <translation>Anzahl der Aufgaben</translation>
    </message>
    <message>
        <source>One more problem</source>
        <translation>Eine Aufgabe mehr</translation>
    </message>
    <message>
        <source>Time to be tested (sec)</source>
        <translation>Zeit für den Test (Sek.)</translation>
    </message>
    <message>
        <source>One second fewer</source>
        <translation>Eine Sekunde weniger</translation>
    </message>
    <message>
        <source>Time in seconds</source>
        <translation>Zeit in Sekunden</translation>
    </message>
    <message>
        <source>One more second</source>
        <translation>Eine Sekunde mehr</translation>
    </message>
    <message>
        <source>the %1&apos;s</source>
        <translation>die %1er-Reihe</translation>
    </message>
    <message>
        <source>random up to %1</source>
        <translation>gemischt bis %1</translation>
    </message>
    <message>
        <source>your own level</source>
        <translation>deine eigene Stufe</translation>
    </message>
    <message numerus="yes">
        <source>%n problem(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n second(s)</source>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Today: %1</source>
        <translation>Heute: %1</translation>
    </message>
    <message>
        <source>Today: %1, %2 or %3</source>
        <translation>Heute: %1, %2 oder %3</translation>
    </message>
    <message>
        <source>Today: %1, %2</source>
        <translation>Heute: %1, %2</translation>
    </message>
    <message>
        <source>Facts due for review first, then missed facts, then up to four new ones, each among facts you know.</source>
        <translation>Zuerst die Aufgaben, die zur Wiederholung dran sind, dann die falsch beantworteten, dann bis zu vier neue, jede zwischen Aufgaben, die du kannst.</translation>
    </message>
    <message>
        <source>your practice</source>
        <translation>dein Übungsprogramm</translation>
    </message>
    <message>
        <source>Practice facts</source>
        <translation>Aufgaben üben</translation>
    </message>
    <message>
        <source>your practice in %1</source>
        <translation>dein Üben in %1</translation>
    </message>
</context>
<context>
    <name>ReadAloud</name>
    <message>
        <source>No speech engine answers. Install speech-dispatcher with espeak-ng.</source>
        <translation>Keine Sprachausgabe antwortet. Installieren Sie speech-dispatcher mit espeak-ng.</translation>
    </message>
    <message>
        <source>This Zorvane was built without speech.</source>
        <translation>Dieses Zorvane wurde ohne Sprachausgabe gebaut.</translation>
    </message>
    <message>
        <source>The speech engine stopped answering.</source>
        <translation>Die Sprachausgabe antwortet nicht mehr.</translation>
    </message>
    <message>
        <source>The speech engine did not answer. Is speech-dispatcher working?</source>
        <translation>Die Sprachausgabe hat nicht geantwortet. Läuft speech-dispatcher?</translation>
    </message>
</context>
<context>
    <name>ReportPrinter</name>
    <message numerus="yes">
        <source>Printed to %n files:

%1</source>
        <translation>
            <numerusform>In %n Datei gedruckt:

%1</numerusform>
            <numerusform>In %n Dateien gedruckt:

%1</numerusform>
        </translation>
    </message>
    <message>
        <source>The printer %1 could not be started.</source>
        <translation>Der Drucker %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 could not be written.</source>
        <translation>%1 konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>The report could not be printed to %1.</source>
        <translation>Der Bericht konnte nicht auf %1 gedruckt werden.</translation>
    </message>
    <message>
        <source>This print needs these files too, and they are there already:

%1

Replace them?</source>
        <translation>Dieser Druck braucht auch diese Dateien, und sie sind schon da:

%1

Sollen sie ersetzt werden?</translation>
    </message>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not print to it.</source>
        <translation>%1 ist ein Verweis oder keine normale Datei, darum druckt Zorvane nicht dorthin.</translation>
    </message>
    <message>
        <source>the file could not be written whole</source>
        <translation>die Datei konnte nicht vollständig geschrieben werden</translation>
    </message>
    <message>
        <source>The report could not be printed to %1: %2</source>
        <translation>Der Bericht konnte nicht nach %1 gedruckt werden: %2</translation>
    </message>
</context>
<context>
    <name>RosterFile</name>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it.</source>
        <translation>%1 ist ein Verweis auf eine andere Datei, darum benutzt Zorvane sie nicht.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it.</source>
        <translation>%1 ist keine normale Datei, darum benutzt Zorvane sie nicht.</translation>
    </message>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 is not a list of names.</source>
        <translation>%1 ist keine Namensliste.</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Cannot lock %1: %2</source>
        <translation>%1 kann nicht gesperrt werden: %2</translation>
    </message>
    <message>
        <source>%1 is being changed by another copy of Zorvane.</source>
        <translation>%1 wird gerade von einem anderen Zorvane geändert.</translation>
    </message>
    <message>
        <source>%1 has been deleted.</source>
        <translation>%1 wurde gelöscht.</translation>
    </message>
</context>
<context>
    <name>RosterMessages</name>
    <message>
        <source>The list of names could not be read.</source>
        <translation>Die Namensliste konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 does not hold a list of names. Zorvane leaves it as it is and starts with an empty list.</source>
        <translation>%1 enthält keine Namensliste. Zorvane lässt die Datei, wie sie ist, und startet mit einer leeren Liste.</translation>
    </message>
    <message>
        <source>The list of names could not be saved.</source>
        <translation>Die Namensliste konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics could not be saved.</source>
        <translation>Die Ergebnisse der Kinder konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>The statistics of %1 could not be deleted.</source>
        <translation>Die Ergebnisse von %1 konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>%1 was deleted while Zorvane was running. It has been written again from the list of names.</source>
        <translation>%1 wurde gelöscht, während Zorvane lief. Die Datei wurde aus der Namensliste neu geschrieben.</translation>
    </message>
    <message>
        <source>The results of %1 were saved, but %1 could not be put back on the list of names.</source>
        <translation>Die Ergebnisse von %1 wurden gespeichert, aber %1 konnte nicht wieder in die Namensliste aufgenommen werden.</translation>
    </message>
    <message>
        <source>Some lines of %1 hold no name Zorvane can keep: a damaged character, or more than %2 characters. They are left out of the list; type those names again.</source>
        <translation>Einige Zeilen von %1 enthalten keinen Namen, den Zorvane behalten kann: ein beschädigtes Zeichen oder mehr als %2 Zeichen. Sie fehlen in der Liste; geben Sie diese Namen neu ein.</translation>
    </message>
    <message>
        <source>Lines: %1</source>
        <translation>Zeilen: %1</translation>
    </message>
</context>
<context>
    <name>RosterTable</name>
    <message>
        <source>the list of names on the server %1</source>
        <translation>die Namensliste auf dem Server %1</translation>
    </message>
    <message>
        <source>Cannot write %1: other computers kept changing it</source>
        <translation>%1 kann nicht geschrieben werden: andere Computer haben sie immer wieder geändert</translation>
    </message>
</context>
<context>
    <name>SqliteConnection</name>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
</context>
<context>
    <name>SqliteFile</name>
    <message>
        <source>Cannot create the folder %1</source>
        <translation>Der Ordner %1 kann nicht angelegt werden</translation>
    </message>
    <message>
        <source>%1 is a link to another file, so Zorvane does not use it as its store.</source>
        <translation>%1 ist ein Verweis auf eine andere Datei, darum benutzt Zorvane sie nicht als Speicher.</translation>
    </message>
    <message>
        <source>%1 is not a regular file, so Zorvane does not use it as its store.</source>
        <translation>%1 ist keine normale Datei, darum benutzt Zorvane sie nicht als Speicher.</translation>
    </message>
    <message>
        <source>The store %1 is read-only: %2</source>
        <translation>Der Speicher %1 ist schreibgeschützt: %2</translation>
    </message>
    <message>
        <source>Cannot create %1: %2</source>
        <translation>%1 kann nicht angelegt werden: %2</translation>
    </message>
</context>
<context>
    <name>StoreConfig</name>
    <message>
        <source>service %1</source>
        <translation>Dienst %1</translation>
    </message>
    <message>
        <source>%1 does not exist.</source>
        <translation>%1 gibt es nicht.</translation>
    </message>
    <message>
        <source>%1 cannot be read.</source>
        <translation>%1 kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds a password. Zorvane takes the password from PostgreSQL&apos;s password file (~/.pgpass) or service file only; remove it from %1.</source>
        <translation>%1 enthält ein Passwort. Zorvane nimmt das Passwort nur aus der Passwortdatei von PostgreSQL (~/.pgpass) oder der Dienstdatei; entfernen Sie es aus %1.</translation>
    </message>
    <message>
        <source>%1 names no valid Port.</source>
        <translation>%1 nennt keinen gültigen Port.</translation>
    </message>
    <message>
        <source>%1 names an SslMode other than require, verify-ca or verify-full.</source>
        <translation>%1 nennt einen SslMode außer require, verify-ca oder verify-full.</translation>
    </message>
    <message>
        <source>%1 names neither a Database nor a Service.</source>
        <translation>%1 nennt weder eine Database noch einen Service.</translation>
    </message>
    <message>
        <source>%1 names a Service that is not a plain name: use only letters, digits, &quot;.&quot;, &quot;-&quot; and &quot;_&quot;.</source>
        <translation>%1 nennt einen Service, der kein einfacher Name ist: Verwenden Sie nur Buchstaben, Ziffern, &quot;.&quot;, &quot;-&quot; und &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names an SslRootCert that is not a full path without &quot;;&quot;: name the file from &quot;/&quot;.</source>
        <translation>%1 nennt ein SslRootCert, das kein vollständiger Pfad ohne &quot;;&quot; ist: Geben Sie die Datei ab &quot;/&quot; an.</translation>
    </message>
    <message>
        <source>%1 names a PupilsRole that is not a plain role name: use only lower-case letters, digits and &quot;_&quot;.</source>
        <translation>%1 nennt eine PupilsRole, die kein einfacher Rollenname ist: Verwenden Sie nur Kleinbuchstaben, Ziffern und &quot;_&quot;.</translation>
    </message>
    <message>
        <source>%1 names a ConnectTimeout other than 1 to 60 seconds.</source>
        <translation>%1 nennt ein ConnectTimeout außerhalb von 1 bis 60 Sekunden.</translation>
    </message>
</context>
<context>
    <name>StoreSchema</name>
    <message>
        <source>The store %1 was made by a newer Zorvane (store version %2); this Zorvane knows store versions up to %3. Use the newer Zorvane.</source>
        <translation>Der Speicher %1 wurde von einem neueren Zorvane angelegt (Speicherversion %2); dieses Zorvane kennt Speicherversionen bis %3. Verwenden Sie das neuere Zorvane.</translation>
    </message>
    <message>
        <source>Cannot open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>The server %1 has no tables for Zorvane yet: run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>Der Server %1 hat noch keine Tabellen für Zorvane: Führen Sie einmal &quot;zorvane --create-tables&quot; mit den Rechten des Datenbank-Eigentümers aus</translation>
    </message>
    <message>
        <source>The server %1 holds the tables of an older Zorvane (store version %2; this Zorvane needs %3): run &quot;zorvane --create-tables&quot; once, with the rights of the database&apos;s owner</source>
        <translation>Der Server %1 enthält die Tabellen eines älteren Zorvane (Speicherversion %2; dieses Zorvane braucht %3): Führen Sie einmal &quot;zorvane --create-tables&quot; mit den Rechten des Datenbankeigentümers aus</translation>
    </message>
</context>
<context>
    <name>TeacherValues</name>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the server keeps the old password, as the old password given does not match it (it may have been changed on another computer)</source>
        <translation>Der Server behält das alte Passwort, da das angegebene alte Passwort nicht passt (es wurde vielleicht an einem anderen Computer geändert)</translation>
    </message>
    <message>
        <source>the server leaves teacher mode only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>Der Server verlässt den Lehrermodus nur mit dem Lehrerpasswort, und das angegebene Passwort passt nicht (es wurde vielleicht an einem anderen Computer geändert)</translation>
    </message>
    <message>
        <source>the server takes the teacher&apos;s settings only with the teacher password, and the password given does not match (it may have been changed on another computer)</source>
        <translation>Der Server übernimmt die Einstellungen der Lehrkraft nur mit dem Lehrerpasswort, und das angegebene Passwort passt nicht (es wurde vielleicht an einem anderen Computer geändert)</translation>
    </message>
    <message numerus="yes">
        <source>too many wrong teacher passwords were tried one after another: the server checks the next one in %n second(s)</source>
        <translation>
            <numerusform>es wurden zu viele falsche Lehrerpasswörter nacheinander versucht: der Server prüft das nächste in %n Sekunde</numerusform>
            <numerusform>es wurden zu viele falsche Lehrerpasswörter nacheinander versucht: der Server prüft das nächste in %n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>WeekWords</name>
    <message>
        <source>%1&apos;s</source>
        <translation>%1er</translation>
    </message>
    <message>
        <source>the %1</source>
        <translation>die %1-Reihe</translation>
    </message>
    <message>
        <source>, </source>
        <translation>, </translation>
    </message>
    <message>
        <source>%1 mixed</source>
        <translation>%1 gemischt</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <translation>%1 und %2</translation>
    </message>
    <message numerus="yes">
        <source>%n fact(s)</source>
        <translation>
            <numerusform>%n Aufgabe</numerusform>
            <numerusform>%n Aufgaben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n more fact(s)</source>
        <translation>
            <numerusform>%n weitere Aufgabe</numerusform>
            <numerusform>%n weitere Aufgaben</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 × %2</source>
        <translation>%1 × %2</translation>
    </message>
    <message>
        <source>%1, and %2</source>
        <translation>%1 und %2</translation>
    </message>
</context>
<context>
    <name>WindowServices</name>
    <message>
        <source>%1 is a link or not a regular file, so Zorvane does not write to it.</source>
        <translation>%1 ist ein Verweis oder keine normale Datei, darum schreibt Zorvane nicht hinein.</translation>
    </message>
    <message>
        <source>The printer chosen could not be kept for the next time Zorvane starts.</source>
        <translation>Der gewählte Drucker konnte für den nächsten Start von Zorvane nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>frmAbout</name>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>%1 Version %2</source>
        <translation>%1 Version %2</translation>
    </message>
    <message>
        <source>Published by the Zorvane team.</source>
        <translation>Herausgegeben vom Zorvane-Team.</translation>
    </message>
    <message>
        <source>This program is provided as it is, without warranty of any kind. Use it at your own risk; the makers are not liable for any damage or loss that comes of its use.</source>
        <translation>Dieses Programm wird so, wie es ist, ohne jede Gewährleistung bereitgestellt. Die Nutzung erfolgt auf eigene Gefahr; die Hersteller haften nicht für Schäden oder Verluste durch seine Nutzung.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;System Info...</source>
        <translation>&amp;Systeminfo...</translation>
    </message>
    <message>
        <source>System Information Is Unavailable At This Time</source>
        <translation>Die Systeminformationen sind gerade nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>frmChangePassword</name>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>Old Password:</source>
        <translation>Altes Passwort:</translation>
    </message>
    <message>
        <source>New Password:</source>
        <translation>Neues Passwort:</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Password Incorrect, Please try again</source>
        <translation>Falsches Passwort, bitte noch einmal versuchen</translation>
    </message>
    <message>
        <source>Password Changed Successfully</source>
        <translation>Das Passwort wurde geändert</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Die Passwörter sind nicht gleich, bitte noch einmal versuchen</translation>
    </message>
</context>
<context>
    <name>frmFactChart</name>
    <message>
        <source>Fact Chart</source>
        <translation>Aufgabentabelle</translation>
    </message>
    <message>
        <source>Pupils</source>
        <translation>Kinder</translation>
    </message>
    <message>
        <source>Whole class</source>
        <translation>Ganze Klasse</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>&amp;Export CSV...</source>
        <translation>Als CSV &amp;exportieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>The answers could not be read.</source>
        <translation>Die Antworten konnten nicht gelesen werden.</translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s), %2 of them outside the grid (a factor above 12).</source>
        <translation>
            <numerusform>%1: %n Antwort, davon %2 außerhalb der Tabelle (eine Zahl über 12).</numerusform>
            <numerusform>%1: %n Antworten, davon %2 außerhalb der Tabelle (eine Zahl über 12).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n answer(s).</source>
        <translation>
            <numerusform>%1: %n Antwort.</numerusform>
            <numerusform>%1: %n Antworten.</numerusform>
        </translation>
    </message>
    <message>
        <source>Print Fact Chart</source>
        <translation>Aufgabentabelle drucken</translation>
    </message>
    <message>
        <source>Facts of %1</source>
        <translation>Aufgaben von %1</translation>
    </message>
    <message>
        <source>The fact chart could not be printed.</source>
        <translation>Die Aufgabentabelle konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Export Answers</source>
        <translation>Antworten exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Exporting the answers...</source>
        <translation>Die Antworten werden exportiert...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The answers could not be exported.</source>
        <translation>Die Antworten konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>%1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>Pro&amp;gress...</source>
        <translation>&amp;Fortschritt...</translation>
    </message>
    <message>
        <source>Progress of %1</source>
        <translation>Fortschritt: %1</translation>
    </message>
    <message>
        <source>&amp;Quizzes...</source>
        <translation>&amp;Tests...</translation>
    </message>
    <message>
        <source>Export &amp;Marks...</source>
        <translation>Er&amp;gebnisse exportieren...</translation>
    </message>
    <message>
        <source>The quizzes could not be read.</source>
        <translation>Die Tests konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Quizzes of %1</source>
        <translation>Tests von %1</translation>
    </message>
    <message>
        <source>Export Marks</source>
        <translation>Ergebnisse exportieren</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx);;CSV files (*.csv)</source>
        <translation>Tabellen (*.xlsx);;CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>The marks could not be exported.</source>
        <translation>Die Ergebnisse konnten nicht exportiert werden.</translation>
    </message>
    <message>
        <source>Only %1</source>
        <translation>Nur %1</translation>
    </message>
</context>
<context>
    <name>frmImportNames</name>
    <message>
        <source>Import Names</source>
        <translation>Namen importieren</translation>
    </message>
    <message>
        <source>Class lists (*.txt *.csv);;All files (*)</source>
        <translation>Klassenlisten (*.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>%1 could not be read.</source>
        <translation>%1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>%1 holds no text, so no names can be read from it. Save the class list as a text or CSV file first.</source>
        <translation>%1 enthält keinen Text, darum können keine Namen daraus gelesen werden. Speichern Sie die Klassenliste zuerst als Text- oder CSV-Datei.</translation>
    </message>
    <message>
        <source>&amp;Name from:</source>
        <translation>&amp;Name aus:</translation>
    </message>
    <message>
        <source>&amp;Then add:</source>
        <translation>&amp;Dann anfügen:</translation>
    </message>
    <message>
        <source>The &amp;first line names the columns</source>
        <translation>Die &amp;erste Zeile nennt die Spalten</translation>
    </message>
    <message>
        <source>What happens to each line</source>
        <translation>Was mit jeder Zeile geschieht</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>What happens</source>
        <translation>Was geschieht</translation>
    </message>
    <message>
        <source>&amp;Add Names</source>
        <translation>Namen &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>nothing</source>
        <translation>nichts</translation>
    </message>
    <message>
        <source>each whole line</source>
        <translation>jede ganze Zeile</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>added</source>
        <translation>hinzugefügt</translation>
    </message>
    <message>
        <source>already listed</source>
        <translation>schon in der Liste</translation>
    </message>
    <message>
        <source>skipped: in the file twice</source>
        <translation>übersprungen: zweimal in der Datei</translation>
    </message>
    <message>
        <source>skipped: no name</source>
        <translation>übersprungen: kein Name</translation>
    </message>
    <message>
        <source>skipped: the column names</source>
        <translation>übersprungen: die Spaltennamen</translation>
    </message>
    <message numerus="yes">
        <source>%n name(s) will be added.</source>
        <translation>
            <numerusform>%n Name wird hinzugefügt.</numerusform>
            <numerusform>%n Namen werden hinzugefügt.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 is larger than any class list (%2 MB or more), so Zorvane does not read it. Choose the class list itself, saved as a text or CSV file.</source>
        <translation>%1 ist größer als jede Klassenliste (%2 MB oder mehr), darum liest Zorvane die Datei nicht. Wählen Sie die Klassenliste selbst, als Text- oder CSV-Datei gespeichert.</translation>
    </message>
    <message>
        <source>%1 has more than %2 lines, more than any class list, so no names are added from it. Choose the class list itself.</source>
        <translation>%1 hat mehr als %2 Zeilen, mehr als jede Klassenliste, darum werden keine Namen daraus hinzugefügt. Wählen Sie die Klassenliste selbst.</translation>
    </message>
    <message>
        <source>skipped: a damaged character</source>
        <translation>übersprungen: ein beschädigtes Zeichen</translation>
    </message>
    <message>
        <source>skipped: longer than %1 characters</source>
        <translation>übersprungen: länger als %1 Zeichen</translation>
    </message>
    <message>
        <source> (a quote is not closed in this line)</source>
        <translation> (ein Anführungszeichen wird in dieser Zeile nicht geschlossen)</translation>
    </message>
    <message>
        <source>S&amp;kip the first line: it is a title, not a name</source>
        <translation>Die erste Zeile &amp;überspringen: ein Titel, kein Name</translation>
    </message>
    <message>
        <source>skipped: a title, not a name</source>
        <translation>übersprungen: ein Titel, kein Name</translation>
    </message>
</context>
<context>
    <name>frmLogin</name>
    <message>
        <source>Lab store: %1</source>
        <translation>Speicher im Computerraum: %1</translation>
    </message>
    <message>
        <source>The pupils&apos; statistics cannot be kept. Zorvane starts in teacher mode.</source>
        <translation>Die Ergebnisse der Kinder können nicht gespeichert werden. Zorvane startet im Lehrermodus.</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be read, so Zorvane starts in teacher mode.</source>
        <translation>Die Einstellungen der Lehrkraft konnten nicht gelesen werden, darum startet Zorvane im Lehrermodus.</translation>
    </message>
    <message>
        <source>The teacher mode could not be saved.</source>
        <translation>Der Lehrermodus konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>My Facts...</source>
        <translation>&amp;Meine Aufgaben...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Teacher Mode Settings</source>
        <translation>Einstellungen im Lehrermodus</translation>
    </message>
    <message>
        <source>Switch to Normal Mode</source>
        <translation>In den normalen Modus wechseln</translation>
    </message>
    <message>
        <source>Switch to Teacher Mode</source>
        <translation>In den Lehrermodus wechseln</translation>
    </message>
    <message>
        <source>Change Password</source>
        <translation>Passwort ändern</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <source>Names</source>
        <translation>Namen</translation>
    </message>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Delete Name</source>
        <translation>Name löschen</translation>
    </message>
    <message>
        <source>Add Name</source>
        <translation>Name hinzufügen</translation>
    </message>
    <message>
        <source>Start Quiz</source>
        <translation>Test starten</translation>
    </message>
    <message>
        <source>Name already exists, Please choose another.</source>
        <translation>Diesen Namen gibt es schon. Bitte wähle einen anderen.</translation>
    </message>
    <message>
        <source>Invalid Input</source>
        <translation>Ungültige Eingabe</translation>
    </message>
    <message>
        <source>The quiz cannot start: the teacher&apos;s settings could not be read.</source>
        <translation>Der Test kann nicht starten: Die Einstellungen der Lehrkraft konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Gib eine Zeit oder eine Anzahl von Aufgaben ein</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Angaben fehlen</translation>
    </message>
    <message>
        <source>Number needs be between 1 and 30</source>
        <translation>Die Zahl muss zwischen 1 und 30 liegen</translation>
    </message>
    <message>
        <source>Invalid Number</source>
        <translation>Ungültige Zahl</translation>
    </message>
    <message>
        <source>Name must be entered to continue</source>
        <translation>Gib deinen Namen ein, um weiterzumachen</translation>
    </message>
    <message>
        <source>Please Enter Name</source>
        <translation>Bitte Namen eingeben</translation>
    </message>
    <message>
        <source>The quiz cannot start: the level of %1 could not be read.</source>
        <translation>Der Test kann nicht starten: Die Stufe von %1 konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The quiz cannot start: the answers of %1 could not be read.</source>
        <translation>Der Test kann nicht starten: Die Antworten von %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Type your name first, then choose My Facts.</source>
        <translation>Schreib zuerst deinen Namen, dann wähle Meine Aufgaben.</translation>
    </message>
    <message>
        <source>My Facts</source>
        <translation>Meine Aufgaben</translation>
    </message>
    <message>
        <source>The answers of %1 could not be read.</source>
        <translation>Die Antworten von %1 konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Import Names...</source>
        <translation>Namen importieren...</translation>
    </message>
    <message>
        <source>Read &amp;Aloud</source>
        <translation>&amp;Vorlesen</translation>
    </message>
    <message>
        <source>Starting the speech engine...</source>
        <translation>Die Sprachausgabe startet...</translation>
    </message>
    <message>
        <source>Reads each question, the verdict and the level message aloud.</source>
        <translation>Liest jede Aufgabe, das Ergebnis und die Stufenmeldung vor.</translation>
    </message>
    <message>
        <source>The choice to read aloud could not be saved.</source>
        <translation>Die Einstellung zum Vorlesen konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>No speech engine is installed: install speech-dispatcher with espeak-ng.</source>
        <translation>Keine Sprachausgabe ist installiert: Installieren Sie speech-dispatcher mit espeak-ng.</translation>
    </message>
    <message numerus="yes">
        <source>%n quizzes of this computer wait for the server</source>
        <translation>
            <numerusform>%n Test dieses Computers wartet auf den Server</numerusform>
            <numerusform>%n Tests dieses Computers warten auf den Server</numerusform>
        </translation>
    </message>
    <message>
        <source>The store kept the names of these pupils with an unseen mark or with an accent written apart, so that they looked like other names. Each is kept now as it looks, with all its statistics:

%1</source>
        <translation>Der Speicher enthielt die Namen dieser Schülerinnen und Schüler mit einem unsichtbaren Zeichen oder mit einem getrennt geschriebenen Akzent, sodass sie wie andere Namen aussahen. Jeder wird jetzt so gespeichert, wie er aussieht, mit allen seinen Statistiken:

%1</translation>
    </message>
    <message numerus="yes">
        <source>%n of them only while Zorvane stays open, as the disk took no file</source>
        <translation>
            <numerusform>%n davon nur, solange Zorvane geöffnet bleibt, da die Festplatte keine Datei aufnahm</numerusform>
            <numerusform>%n davon nur, solange Zorvane geöffnet bleibt, da die Festplatte keine Datei aufnahm</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>the server refused %n of them (%1: %2)</source>
        <translation>
            <numerusform>der Server hat %n davon abgelehnt (%1: %2)</numerusform>
            <numerusform>der Server hat %n davon abgelehnt (%1: %2)</numerusform>
        </translation>
    </message>
    <message>
        <source>A quiz kept on this computer for the server could not be read and was moved aside; its results cannot be sent:
%1</source>
        <translation>Ein auf diesem Computer für den Server aufbewahrtes Quiz konnte nicht gelesen werden und wurde beiseitegelegt; seine Ergebnisse können nicht gesendet werden:
%1</translation>
    </message>
    <message>
        <source>Lab store</source>
        <translation>Speicher des Computerraums</translation>
    </message>
    <message>
        <source>Teacher mode is on: the teacher&apos;s settings are in force.</source>
        <translation>Der Lehrermodus ist an: die Einstellungen der Lehrkraft gelten.</translation>
    </message>
    <message>
        <source>Teacher mode is off.</source>
        <translation>Der Lehrermodus ist aus.</translation>
    </message>
    <message>
        <source>Read Aloud cannot be used: %1</source>
        <translation>Vorlesen ist nicht möglich: %1</translation>
    </message>
    <message>
        <source>Read Aloud</source>
        <translation>Vorlesen</translation>
    </message>
</context>
<context>
    <name>frmMain</name>
    <message>
        <source>Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Number Correct</source>
        <translation>Richtig</translation>
    </message>
    <message>
        <source>Number Wrong</source>
        <translation>Falsch</translation>
    </message>
    <message>
        <source>Number Attempted</source>
        <translation>Gerechnet</translation>
    </message>
    <message>
        <source>Percentage Correct</source>
        <translation>Prozent richtig</translation>
    </message>
    <message>
        <source>Your answer</source>
        <translation>Deine Antwort</translation>
    </message>
    <message>
        <source>%1 times %2</source>
        <translation>%1 mal %2</translation>
    </message>
    <message>
        <source>Sorry %1 X %2 = %3</source>
        <translation>Leider falsch: %1 X %2 = %3</translation>
    </message>
    <message>
        <source>Sorry, %1 times %2 is %3</source>
        <translation>Leider falsch, %1 mal %2 ist %3</translation>
    </message>
    <message>
        <source>%1 secs</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved.</source>
        <translation>Die Ergebnisse von %1 konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Time is up</source>
        <translation>Die Zeit ist um</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <translation>%1. %2</translation>
    </message>
    <message>
        <source>The results of %1 could not be saved on this computer. They are kept while Zorvane stays open and go to the server once it is back: do not close Zorvane before then.</source>
        <translation>Die Ergebnisse von %1 konnten auf diesem Computer nicht gespeichert werden. Sie bleiben erhalten, solange Zorvane geöffnet ist, und gehen an den Server, sobald er wieder da ist: Schließen Sie Zorvane vorher nicht.</translation>
    </message>
</context>
<context>
    <name>frmMyFacts</name>
    <message>
        <source>%1 times %2: you know it</source>
        <translation>%1 mal %2: kannst du</translation>
    </message>
    <message>
        <source>%1 times %2: you are learning it</source>
        <translation>%1 mal %2: lernst du gerade</translation>
    </message>
    <message>
        <source>%1 times %2: not asked yet</source>
        <translation>%1 mal %2: noch nicht gefragt</translation>
    </message>
    <message>
        <source>My Facts: %1</source>
        <translation>Meine Aufgaben: %1</translation>
    </message>
    <message>
        <source>My facts</source>
        <translation>Meine Aufgaben</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>%1 times %2: you know it in a flash</source>
        <translation>%1 mal %2: kannst du blitzschnell</translation>
    </message>
    <message>
        <source>You are learning your facts: each one you know gets a star.</source>
        <translation>Du lernst deine Aufgaben: Jede, die du kannst, bekommt einen Stern.</translation>
    </message>
    <message>
        <source>You know %1 of the %2 facts.</source>
        <translation>Du kannst %1 von %2 Aufgaben.</translation>
    </message>
    <message numerus="yes">
        <source>%n of them in a flash.</source>
        <translation>
            <numerusform>%n davon blitzschnell.</numerusform>
            <numerusform>%n davon blitzschnell.</numerusform>
        </translation>
    </message>
    <message>
        <source>A full star for every fact you know, two stars for the ones you know in a flash (3 seconds or less), a hollow star for the ones you are learning.</source>
        <translation>Ein voller Stern für jede Aufgabe, die du kannst, zwei Sterne für die, die du blitzschnell kannst (in 3 Sekunden oder weniger), ein leerer Stern für die, die du gerade lernst.</translation>
    </message>
</context>
<context>
    <name>frmNewPassword</name>
    <message>
        <source>Enter Password</source>
        <translation>Passwort eingeben</translation>
    </message>
    <message>
        <source>Password:</source>
        <translation>Passwort:</translation>
    </message>
    <message>
        <source>Renter Password:</source>
        <translation>Passwort wiederholen:</translation>
    </message>
    <message>
        <source>Passwords did not match, Please try again</source>
        <translation>Die Passwörter sind nicht gleich, bitte noch einmal versuchen</translation>
    </message>
    <message>
        <source>New Password</source>
        <translation>Neues Passwort</translation>
    </message>
    <message>
        <source>Password Saved Successfully</source>
        <translation>Das Passwort wurde gespeichert</translation>
    </message>
</context>
<context>
    <name>frmPassword</name>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>&amp;Password:</source>
        <translation>&amp;Passwort:</translation>
    </message>
    <message>
        <source>Invalid Password, try again!</source>
        <translation>Falsches Passwort, bitte noch einmal!</translation>
    </message>
    <message>
        <source>Login</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>frmPastQuizzes</name>
    <message>
        <source>No quiz is recorded yet. Quizzes taken before Zorvane 2.14 are not listed.</source>
        <translation>Noch kein Test ist gespeichert. Tests vor Zorvane 2.14 sind nicht aufgeführt.</translation>
    </message>
    <message numerus="yes">
        <source>%n quiz(zes), the newest first.</source>
        <translation>
            <numerusform>%n Test, der neueste zuerst.</numerusform>
            <numerusform>%n Tests, die neuesten zuerst.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>frmPrint</name>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Pupils to print</source>
        <translation>Kinder, die gedruckt werden</translation>
    </message>
    <message>
        <source>Print All</source>
        <translation>Alle drucken</translation>
    </message>
    <message>
        <source>Print Individual</source>
        <translation>Einzelne drucken</translation>
    </message>
    <message>
        <source>Print Graph of</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Class Report</source>
        <translation>Klassenbericht</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>The report could not be made.</source>
        <translation>Der Bericht konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>frmProgress</name>
    <message>
        <source>No answers yet.</source>
        <translation>Noch keine Antworten.</translation>
    </message>
    <message>
        <source>From the week of %1 to the week of %2: known facts from %3 to %4, automatic facts from %5 to %6, out of %7.</source>
        <translation>Von der Woche vom %1 bis zur Woche vom %2: gekonnte Aufgaben von %3 auf %4, automatische von %5 auf %6, von %7.</translation>
    </message>
    <message>
        <source>Solid green line: known facts. Dashed blue line: automatic facts (at least 9 of the last 10 right within 3 s).</source>
        <translation>Durchgezogene grüne Linie: gekonnte Aufgaben. Gestrichelte blaue Linie: automatische Aufgaben (mindestens 9 der letzten 10 richtig in 3 s).</translation>
    </message>
    <message>
        <source>Known and automatic facts by week</source>
        <translation>Gekonnte und automatische Aufgaben je Woche</translation>
    </message>
    <message>
        <source>Week of</source>
        <translation>Woche vom</translation>
    </message>
    <message>
        <source>Known</source>
        <translation>Gekonnt</translation>
    </message>
    <message>
        <source>Automatic</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Print Progress</source>
        <translation>Fortschritt drucken</translation>
    </message>
    <message>
        <source>The progress could not be printed.</source>
        <translation>Der Fortschritt konnte nicht gedruckt werden.</translation>
    </message>
</context>
<context>
    <name>frmResults</name>
    <message>
        <source>N/A</source>
        <translation>k. A.</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Ergebnisse</translation>
    </message>
    <message>
        <source>Current Statistics</source>
        <translation>Dieser Test</translation>
    </message>
    <message>
        <source>Total Correct:</source>
        <translation>Richtig:</translation>
    </message>
    <message>
        <source>Percentage Right:</source>
        <translation>Prozent richtig:</translation>
    </message>
    <message>
        <source>Time Per Answer</source>
        <translation>Zeit pro Antwort</translation>
    </message>
    <message>
        <source>Last Statistics</source>
        <translation>Vorheriger Test</translation>
    </message>
    <message>
        <source>Overall Statistics</source>
        <translation>Insgesamt</translation>
    </message>
    <message>
        <source>Sorry, You didn&apos;t move up to next level.  Better luck next time.</source>
        <translation>Diesmal bist du leider nicht aufgestiegen. Viel Glück beim nächsten Mal!</translation>
    </message>
    <message>
        <source>Number Level</source>
        <translation>Stufe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Results for %1</source>
        <translation>Ergebnisse von %1</translation>
    </message>
    <message>
        <source>Congratulations, You moved up to level %1</source>
        <translation>Herzlichen Glückwunsch, du bist auf Stufe %1 aufgestiegen</translation>
    </message>
    <message>
        <source>Your results are kept on this computer and will be sent to the class when the server is back</source>
        <translation>Deine Ergebnisse sind auf diesem Computer gespeichert und gehen an die Klasse, sobald der Server wieder da ist</translation>
    </message>
</context>
<context>
    <name>frmTeacherMode</name>
    <message>
        <source>Teacher Mode Setting</source>
        <translation>Einstellungen im Lehrermodus</translation>
    </message>
    <message>
        <source>Print Report</source>
        <translation>Bericht drucken</translation>
    </message>
    <message>
        <source>Fact Chart...</source>
        <translation>Aufgabentabelle...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Time or Number of Problems Must Have an Entry</source>
        <translation>Eine Zeit oder eine Anzahl von Aufgaben muss eingetragen sein</translation>
    </message>
    <message>
        <source>Missing Data</source>
        <translation>Angaben fehlen</translation>
    </message>
    <message>
        <source>The teacher&apos;s settings could not be saved; they hold until Zorvane closes.</source>
        <translation>Die Einstellungen der Lehrkraft konnten nicht gespeichert werden; sie gelten, bis Zorvane beendet wird.</translation>
    </message>
    <message>
        <source>%1&apos;s</source>
        <translation>%1er-Reihe</translation>
    </message>
    <message>
        <source>Mixed in every quiz this week</source>
        <translation>Diese Woche in jedem Test gemischt</translation>
    </message>
    <message>
        <source>Ticked tables and facts are mixed in every quiz, and practice keeps to them. None ticked: each quiz asks what is chosen above.</source>
        <translation>Angekreuzte Reihen und Aufgaben werden in jedem Test gemischt, und das Üben bleibt bei ihnen. Keine angekreuzt: Jeder Test fragt, was oben gewählt ist.</translation>
    </message>
    <message>
        <source>Facts...</source>
        <translation>Aufgaben...</translation>
    </message>
    <message>
        <source>No single facts</source>
        <translation>Keine einzelnen Aufgaben</translation>
    </message>
    <message>
        <source>Facts: %1</source>
        <translation>Aufgaben: %1</translation>
    </message>
    <message>
        <source>This week&apos;s tables and facts</source>
        <translation>Die Reihen und Aufgaben dieser Woche</translation>
    </message>
</context>
<context>
    <name>frmWeekFacts</name>
    <message>
        <source>This Week&apos;s Facts</source>
        <translation>Aufgaben dieser Woche</translation>
    </message>
    <message>
        <source>Tick the facts the class works on this week. They are mixed with the tables ticked in the teacher settings.</source>
        <translation>Kreuze die Aufgaben an, an denen die Klasse diese Woche arbeitet. Sie werden mit den in den Lehrereinstellungen angekreuzten Reihen gemischt.</translation>
    </message>
    <message>
        <source>This week&apos;s facts</source>
        <translation>Aufgaben dieser Woche</translation>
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
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>ticked</source>
        <translation>angekreuzt</translation>
    </message>
    <message>
        <source>not ticked</source>
        <translation>nicht angekreuzt</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>Zorvane cannot start: %1</source>
        <translation>Zorvane kann nicht starten: %1</translation>
    </message>
    <message>
        <source>Bringing the store %1 up to date for this Zorvane...</source>
        <translation>Der Speicher %1 wird für dieses Zorvane auf den neuesten Stand gebracht...</translation>
    </message>
</context>
</TS>
