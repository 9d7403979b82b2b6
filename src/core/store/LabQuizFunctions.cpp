#include "core/store/LabQuizFunctions.h"

#include "core/common/PupilName.h"
#include "core/learning/FactRules.h"
#include "core/learning/RecentAnswers.h"

namespace lab_functions {

namespace {

// A figure as the program reads one: a number, rounded to a whole one; what
// is not a number, or is beyond any quiz, counts as 0.
QString numberFunction(const QString& head) {
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zorvane_number(v text) RETURNS bigint LANGUAGE"
               " plpgsql IMMUTABLE") +
           head +
           QStringLiteral(
               " DECLARE x double precision; BEGIN IF btrim(COALESCE(v, '')) !~"
               " '^[+-]?([0-9]+[.]?[0-9]*|[.][0-9]+)([eE][+-]?[0-9]+)?$' THEN RETURN 0; END IF;"
               " x := btrim(v)::double precision; IF abs(x) > 9.0e15 THEN RETURN 0; END IF;"
               " RETURN round(x::numeric)::bigint; EXCEPTION WHEN others THEN RETURN 0; END $f$");
}

// The middle of the times; the mean of the two middle ones, rounded down,
// for an even count.
QString medianFunction(const QString& head) {
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zorvane_median(t bigint[]) RETURNS bigint LANGUAGE sql"
               " IMMUTABLE") +
           head +
           QStringLiteral(" SELECT CASE WHEN n = 0 THEN NULL WHEN n % 2 = 1 THEN s[n / 2 + 1] ELSE"
                          " (s[n / 2] + s[n / 2 + 1]) / 2 END FROM (SELECT array_agg(x ORDER BY x)"
                          " AS s, count(*)::integer AS n FROM unnest(t) AS x) AS q $f$");
}

// A fact's latest answers: their times, unpacked from two bytes each.
QString timesFunction(const QString& head) {
    return QStringLiteral("CREATE OR REPLACE FUNCTION zorvane_times(b bytea) RETURNS bigint[]"
                          " LANGUAGE sql IMMUTABLE") +
           head +
           QStringLiteral(" SELECT COALESCE(array_agg((get_byte(b, 2 * i) + 256 * get_byte(b, 2 *"
                          " i + 1))::bigint * %1 ORDER BY i), '{}') FROM generate_series(0,"
                          " least(length(b) / 2, %2) - 1) AS i $f$")
               .arg(RecentAnswers::Unit)
               .arg(RecentAnswers::Kept);
}

// A quiz recorded: the key taken once, the pupil's figures, the answers in
// the log after any of the pupil's at the same moments, and each answer
// taken into the facts in the order given. `answers` is an array of
// [first, second, right, milliseconds, asked] with `asked` in milliseconds
// since 1970 or null; `time_zone` the computer's time zone, whose weeks the
// counts follow. Answers {"already", "before", "after"}: the pupil's
// figures before and after.
QString recordFunction(const QString& head) {
    // FSRS-4.5's default weights, as the learner has them.
    const QString weights = QStringLiteral(
        "ARRAY[0.4872, 1.4003, 3.7145, 13.8206, 5.1618, 1.2298, 0.8975, 0.031, 1.6474, 0.1367,"
        " 1.0461, 2.1072, 0.0793, 0.3246, 1.587, 0.2272, 2.8755]::double precision[]");
    return QStringLiteral(
               "CREATE OR REPLACE FUNCTION zorvane_record_quiz(quiz_key text, pupil_name text,"
               " quiz_right integer, quiz_completed integer, quiz_seconds integer, advancing"
               " boolean, answers json, time_zone text, choice text) RETURNS json LANGUAGE"
               " plpgsql") +
           head +
           QStringLiteral(
               " #variable_conflict use_column\n DECLARE w double precision[] := %1; pid bigint; "
               "tries integer := 0;"
               " now_ms bigint := (extract(epoch FROM clock_timestamp()) * 1000)::bigint;"
               " was jsonb; written jsonb; lvl text; n integer; place integer;"
               " a json; f integer; s integer; ok boolean; ms bigint; at_ms bigint;"
               " on_grid boolean; bits bigint; recent bytea; last_asked bigint; asked integer;"
               " right_ones integer; med bigint; known integer := 0; automatic integer := 0;"
               " known_before integer; automatic_before integer; unit bigint; lo integer;"
               " hi integer; st double precision; df double precision; seen bigint;"
               " ord integer; g integer; r double precision; grow double precision;"
               " low_first boolean; week bigint; weeks jsonb := '{}';"
               " BEGIN"
               " IF COALESCE(pupil_name, '') = '' OR length(pupil_name) > %2 OR"
               " COALESCE(quiz_key, '') = '' OR length(quiz_key) > 64 OR"
               " json_typeof(answers) IS DISTINCT FROM 'array' OR"
               " json_array_length(answers) > 10000 OR quiz_right NOT BETWEEN 0 AND 100000 OR"
               " quiz_completed NOT BETWEEN 0 AND 100000 OR quiz_seconds NOT BETWEEN 0 AND"
               " 100000000 OR advancing IS NULL OR choice IS NULL OR length(choice) > 2000 OR "
               "choice !~"
               " '^(T:[0-9]{1,2}|R:[0-9]{1,5}|M:[0-9,]*(;[0-9x,]+)?|L|P|)$' THEN RAISE EXCEPTION "
               "USING "
               "ERRCODE = '22023',"
               " MESSAGE = 'Zorvane: not a quiz'; END IF;"
               " BEGIN PERFORM now() AT TIME ZONE time_zone; EXCEPTION WHEN others THEN time_zone "
               ":="
               " 'UTC';"
               " END;"
               // The pupil's number, the server's next; a number the owner's
               // tools gave meanwhile is passed over. The pupil's row is the
               // pupil's lock.
               " LOOP SELECT id INTO pid FROM pupils WHERE name = pupil_name FOR UPDATE;"
               " EXIT WHEN FOUND; tries := tries + 1; IF tries > 64 THEN RAISE EXCEPTION"
               " 'Zorvane: no number for %', pupil_name; END IF;"
               " INSERT INTO pupils (id, name) VALUES (nextval('zorvane_pupil_numbers'),"
               " pupil_name) ON CONFLICT DO NOTHING; END LOOP;"
               " SELECT COALESCE(jsonb_object_agg(key, value), '{}') INTO was FROM"
               " pupil_values WHERE pupil = pupil_name;"
               " INSERT INTO recorded_quizzes (quiz_key, recorded) VALUES (quiz_key, now_ms)"
               " ON CONFLICT DO NOTHING; GET DIAGNOSTICS n = ROW_COUNT;"
               " IF n = 0 THEN RETURN json_build_object('already', true, 'before', was,"
               " 'after', was); END IF;"
               // The figures, as the quiz adds them to the record.
               " lvl := was ->> 'Level';"
               " written := jsonb_build_object('LastCorrect', quiz_right::text, 'LastAttempted',"
               " quiz_completed::text, 'LastTime', quiz_seconds::text, 'TotalCorrect',"
               " (zorvane_number(was ->> 'TotalCorrect') + quiz_right)::text,"
               " 'TotalAttempted', (zorvane_number(was ->> 'TotalAttempted') +"
               " quiz_completed)::text, 'TotalTime', (zorvane_number(was ->> 'TotalTime') +"
               " quiz_seconds)::text);"
               " IF advancing OR COALESCE(lvl, '') = '' THEN written := written ||"
               " jsonb_build_object('Level', (CASE WHEN COALESCE(lvl, '') = '' THEN 1 ELSE"
               " zorvane_number(lvl) END + CASE WHEN advancing THEN 1 ELSE 0 END)::text);"
               " END IF;"
               " INSERT INTO pupil_values (pupil, key, value) SELECT pupil_name, key, value FROM"
               " jsonb_each_text(written) ON CONFLICT (pupil, key) DO UPDATE SET value ="
               " EXCLUDED.value;")
               .arg(weights)
               .arg(pupil_name::MaxLength) +
           QStringLiteral(
               // The answers, after those of the pupil's at the same moments.
               " SELECT COALESCE(MAX(seq) + 1, 0) INTO place FROM answer_log WHERE pupil_id = pid"
               " AND asked BETWEEN (SELECT COALESCE(MIN(COALESCE((e ->> 4)::bigint, 0)), 0) FROM"
               " json_array_elements(answers) AS e) AND (SELECT COALESCE(MAX(COALESCE((e ->>"
               " 4)::bigint, 0)), 0) FROM json_array_elements(answers) AS e);"
               " INSERT INTO answer_log (pupil_id, asked, seq, first, second, is_right, ms)"
               " SELECT pid, COALESCE((e ->> 4)::bigint, 0), place + o::integer - 1, (e ->>"
               " 0)::integer, (e ->> 1)::integer, CASE WHEN (e ->> 2)::boolean THEN 1 ELSE 0"
               " END, (e ->> 3)::bigint FROM json_array_elements(answers) WITH ORDINALITY AS"
               " x(e, o) ON CONFLICT DO NOTHING;"
               " SELECT p.known, p.automatic INTO known, automatic FROM fact_progress AS p WHERE"
               " p.pupil_id = pid ORDER BY p.week DESC LIMIT 1;"
               " known := COALESCE(known, 0); automatic := COALESCE(automatic, 0);"
               " FOR a IN SELECT e FROM json_array_elements(answers) AS e LOOP"
               " f := (a ->> 0)::integer; s := (a ->> 1)::integer; ok := (a ->> 2)::boolean;"
               " ms := (a ->> 3)::bigint; at_ms := COALESCE((a ->> 4)::bigint, now_ms);"
               // The fact's latest answers.
               // Where it stood: as its row says, without working it out.
               " SELECT x.right_bits, x.recent, x.last_asked, x.n_asked, x.n_right, x.median_ms"
               " INTO bits, recent, last_asked, asked, right_ones, med FROM fact_summary AS x"
               " WHERE x.pupil_id = pid AND x.first = f AND x.second = s;"
               " IF NOT FOUND THEN bits := 0; recent := ''::bytea; last_asked := 0; asked := 0;"
               " right_ones := 0; med := NULL; END IF;"
               " recent := substring(recent FROM 1 FOR 2 * %1);"
               " on_grid := f BETWEEN 1 AND %3 AND s BETWEEN 1 AND %3;"
               " known_before := CASE WHEN asked > 0 AND right_ones * 10 >= asked * 9 AND med <="
               " 5000 THEN 1 ELSE 0 END; automatic_before := CASE WHEN right_ones >= 9 AND"
               " right_ones * 10 >= asked * 9 AND med <= 3000 THEN 1 ELSE 0 END;"
               " unit := greatest(0, least(65535, (ms + %2 / 2) / %2));"
               " recent := substring(set_byte(set_byte('\\x0000'::bytea, 0, (unit & 255)::integer),"
               " 1, (unit >> 8)::integer) || recent FROM 1 FOR 2 * %1);"
               " bits := ((bits << 1) | CASE WHEN ok THEN 1 ELSE 0 END) & ((1 << %1) - 1);"
               " last_asked := greatest(last_asked, at_ms);"
               " asked := length(recent) / 2; right_ones := length(replace(((bits & ((1 <<"
               " asked) - 1))::bit(32))::text, '0', '')); med := zorvane_median(zorvane_times"
               "(recent));"
               " IF on_grid THEN known := known + CASE WHEN asked > 0 AND right_ones * 10 >="
               " asked * 9 AND med <= 5000 THEN 1 ELSE 0 END - known_before; automatic :="
               " automatic + CASE WHEN right_ones >= 9 AND right_ones * 10 >= asked * 9 AND med"
               " <= 3000 THEN 1 ELSE 0 END - automatic_before; END IF;"
               " INSERT INTO fact_summary (pupil_id, first, second, n_asked, n_right,"
               " right_bits, recent, median_ms, last_asked) VALUES (pid, f, s, asked,"
               " right_ones, bits, recent, COALESCE(med, 0), last_asked) ON CONFLICT (pupil_id,"
               " first, second) DO UPDATE SET n_asked = EXCLUDED.n_asked, n_right ="
               " EXCLUDED.n_right, right_bits = EXCLUDED.right_bits, recent = EXCLUDED.recent,"
               " median_ms = EXCLUDED.median_ms, last_asked = EXCLUDED.last_asked;")
               .arg(RecentAnswers::Kept)
               .arg(RecentAnswers::Unit)
               .arg(fact_grid::Size) +
           QStringLiteral(
               // The pair's memory (FSRS-4.5), graded by verdict and time.
               " lo := least(f, s); hi := greatest(f, s);"
               " SELECT m.stability, m.difficulty, m.last_seen, m.orders INTO st, df, seen, ord"
               " FROM fact_memory AS m WHERE m.pupil_id = pid AND m.low = lo AND m.high = hi;"
               " IF NOT FOUND THEN st := 0; df := 0; seen := 0; ord := 0; END IF;"
               " low_first := f <= s; ord := ord | CASE WHEN low_first THEN 1 ELSE 2 END;"
               " ord := CASE WHEN ok THEN ord | CASE WHEN low_first THEN 4 ELSE 8 END ELSE ord &"
               " ~CASE WHEN low_first THEN 4 ELSE 8 END END;"
               " g := CASE WHEN NOT ok THEN 1 WHEN ms > 5000 THEN 2 WHEN ms > 3000 THEN 3 ELSE 4"
               " END;"
               " IF st <= 0 THEN st := w[g]; df := greatest(1.0, least(10.0, w[5] - (g - 3) *"
               " w[6])); seen := at_ms;"
               " ELSE r := power(1.0 + (19.0 / 81.0) * greatest(0.0, (at_ms - seen) / 86400000.0) /"
               " st, -0.5);"
               " IF g = 1 THEN st := greatest(0.01, least(w[12] * power(df, -w[13]) * (power(st"
               " + 1.0, w[14]) - 1.0) * exp(w[15] * (1.0 - r)), st));"
               " ELSE grow := exp(w[9]) * (11.0 - df) * power(st, -w[10]) * (exp(w[11] * (1.0 -"
               " r)) - 1.0) * CASE WHEN g = 2 THEN w[16] ELSE 1.0 END * CASE WHEN g = 4 THEN"
               " w[17] ELSE 1.0 END; st := st * (1.0 + grow); END IF;"
               " df := greatest(1.0, least(10.0, w[8] * (w[5] - w[6]) + (1.0 - w[8]) * (df - w[7]"
               " * (g - 3)))); seen := greatest(seen, at_ms); END IF;"
               " INSERT INTO fact_memory (pupil_id, low, high, stability, difficulty, last_seen,"
               " orders) VALUES (pid, lo, hi, st, df, seen, ord) ON CONFLICT (pupil_id, low,"
               " high) DO UPDATE SET stability = EXCLUDED.stability, difficulty ="
               " EXCLUDED.difficulty, last_seen = EXCLUDED.last_seen, orders = EXCLUDED.orders;"
               // The counts at the end of the answer's week, on the
               // computer's calendar.
               " week := to_char(date_trunc('week', to_timestamp(at_ms / 1000.0) AT TIME ZONE"
               " time_zone), 'J')::bigint;"
               " weeks := weeks || jsonb_build_object(week::text, jsonb_build_array(known,"
               " automatic));"
               " END LOOP;"
               // Each week's counts as they stood after its last answer.
               " INSERT INTO fact_progress (pupil_id, week, known, automatic) SELECT pid,"
               " w.key::integer, (w.value ->> 0)::integer, (w.value ->> 1)::integer FROM"
               " jsonb_each(weeks) AS w ON CONFLICT (pupil_id, week) DO UPDATE SET known ="
               " EXCLUDED.known, automatic = EXCLUDED.automatic;"
               // The quiz's line in the pupil's history: it ended with its
               // last answer; the level rule's quiz names the level it found.
               " INSERT INTO quiz_history (pupil_id, finished, quiz_key, choice, attempted,"
               " right_count, seconds, level_after) VALUES (pid, COALESCE((SELECT MAX((e ->>"
               " 4)::bigint) FROM json_array_elements(answers) AS e), now_ms), quiz_key, CASE"
               " WHEN choice = 'L' THEN 'L:' || COALESCE(NULLIF(btrim(lvl), ''), '1') ELSE"
               " choice END, quiz_completed, quiz_right, quiz_seconds, COALESCE((was ||"
               " written) ->> 'Level', '')) ON CONFLICT DO NOTHING;"
               " RETURN json_build_object('already', false, 'before', was, 'after', was ||"
               " written); END $f$");
}

} // namespace

QStringList quizRecording(const QString& head) {
    return {// The call of an older Zorvane, which kept no history.
            QStringLiteral("DROP FUNCTION IF EXISTS zorvane_record_quiz(text, text, integer,"
                           " integer, integer, boolean, json, text)"),
            // Pupils' numbers, past every number given so far.
            QStringLiteral("CREATE SEQUENCE IF NOT EXISTS zorvane_pupil_numbers"),
            QStringLiteral("SELECT setval('zorvane_pupil_numbers', GREATEST((SELECT MAX(id) FROM"
                           " pupils), 0) + 1, false)"),
            QStringLiteral("REVOKE ALL ON SEQUENCE zorvane_pupil_numbers FROM PUBLIC"),
            numberFunction(head), medianFunction(head), timesFunction(head), recordFunction(head)};
}

QStringList quizRecordingCalls() {
    return {QStringLiteral(
        "zorvane_record_quiz(text, text, integer, integer, integer, boolean, json, text, text)")};
}

QStringList quizRecordingHelpers() {
    return {QStringLiteral("zorvane_number(text)"), QStringLiteral("zorvane_median(bigint[])"),
            QStringLiteral("zorvane_times(bytea)")};
}

} // namespace lab_functions
