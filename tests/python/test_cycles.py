"""The cycles from Python: one cycle as the tool computes it, sweeps on several threads and
over an executor, and the best high pressure beside the correlation's."""
import json
import re
from concurrent.futures import ThreadPoolExecutor

import numpy as np
import pytest

import frostline

# (variant, module keywords, the tool's words): settings of each page, a quality at the
# evaporator outlet, the correlation's pressure, an alias and the dashed name.
SETTINGS = [
    ("one-stage", dict(te=-10, pg=100, tgo=35), ["--te", "-10", "--pg", "100", "--tgo", "35"]),
    ("one-stage", dict(eo=-10, ihx=0, etais=80), ["--eo", "-10", "--ihx", "0", "--etais", "80"]),
    ("gas-bypass", dict(tim=5, controlled=True), ["--tim", "5", "--controlled"]),
    ("ejector", dict(te=-10, pg=95), ["--te", "-10", "--pg", "95"]),
    ("ejector", dict(ejector_eff=45, epst=60, fq=5),
     ["--ejector-eff", "45", "--ihx", "60", "--fq", "5"]),
]


@pytest.mark.parametrize("variant, options, words", SETTINGS)
def test_a_cycle_is_the_tools_json_byte_for_byte(tool, variant, options, words):
    result = frostline.cycle(variant, **options)
    text = tool("cycle", variant, *words, "--json")
    assert result.to_json() == text
    data = json.loads(text)
    assert result.results == {k: v for k, v in data["results"].items() if k != "warnings"}
    assert result.warnings == data["results"]["warnings"]
    assert [tuple(p) for p in result.points] == [
        (p["slot"], p["scheme"], p["T"], p["P"], p["V"], p["H"], p["S"]) for p in data["points"]]


def test_a_valid_cycle_balances_its_energies():
    r = frostline.cycle("one-stage", te=-5, pg=90, tgo=30, fq=0).results
    assert r["Qc"] == pytest.approx(r["Qe"] + r["W"], rel=1e-9)
    assert r["COPc"] == pytest.approx(r["Qe"] / r["W"], rel=1e-12)


def test_settings_that_give_no_cycle_carry_the_reason_and_no_numbers():
    r = frostline.cycle("one-stage", te=15, pg=50)
    assert r.status == "refused" and not r.valid
    assert r.reason.startswith("No valid cycle: high pressure not above evaporation pressure")
    assert r.results == {} and r.points == [] and r.warnings == []
    with pytest.raises(ValueError, match="high pressure not above"):
        r.to_json()


@pytest.mark.parametrize("variant, options, message", [
    ("one-stage", dict(te=16), r"te 16 is outside the allowed range -50\.\.15 °C"),
    ("one-stage", dict(pg=float("nan")), r"pg: nan is not a finite number"),
    ("one-stage", dict(tim=5), r"applies to gas-bypass only"),
    ("one-stage", dict(ihx=30, epst=30), r"option ihx given twice"),
    ("one-stage", dict(fan=1), r"unknown option 'fan'; valid: te, eo"),
    ("two-stage", dict(), r"unknown variant 'two-stage'; valid: one-stage, gas-bypass, ejector"),
    ("one-stage", dict(pg=90, controlled=True), r"pg cannot be combined with controlled=True"),
])
def test_bad_settings_are_refused_before_computing(variant, options, message):
    with pytest.raises(ValueError, match=message):
        frostline.cycle(variant, **options)


def test_a_sweep_row_is_the_cycle_of_its_settings():
    te = np.array([-30.0, -10.0, 14.0])
    pg = np.array([[60.0], [100.0]])  # broadcast against te: shape (2, 3)
    study = frostline.sweep("gas-bypass", te=te, pg=pg, tgo=30)
    assert study.shape == (2, 3) and study["te"].shape == (6,)
    study = {k: study.grid(k) for k in study}
    for (i, j), reason in np.ndenumerate(study["reason"]):
        one = frostline.cycle("gas-bypass", te=te[j], pg=pg[i, 0], tgo=30)
        assert reason == (one.reason or "")
        for key in ("COPc", "Qe", "m", "P_interm", "liquid_warning"):
            if one.valid:
                assert study[key][i, j] == one.results[key]
            else:
                assert not study[key][i, j] if key == "liquid_warning" else \
                    np.isnan(study[key][i, j])
    assert (study["reason"] != "").any() and (study["reason"] == "").any()


def test_a_sweep_row_warns_as_its_cycle():
    # None, one and two warnings (joined as in the tool's CSV), and refused rows.
    axes = dict(te=[-50.0, -10.0], eo=[-30.0, 10.0], pg=[50.0, 110.0], etais=[10.0, 67.0])
    study = frostline.sweep("one-stage", ihx=0, grid=True, **axes)
    seen = set()
    for row, warnings in enumerate(study["warnings"]):
        one = frostline.cycle("one-stage", ihx=0, **{k: study[k][row] for k in axes})
        assert warnings == "; ".join(one.warnings)
        seen.add(len(one.warnings) if one.valid else "refused")
    assert seen == {0, 1, 2, "refused"}


def test_a_grid_spans_one_axis_per_array_in_the_order_given():
    te, tgo, pg = np.array([-10.0, 0.0]), np.array([30.0, 35.0, 40.0]), np.arange(80, 120, 1.0)
    study = frostline.sweep("one-stage", te=te, tgo=tgo, pg=pg, etais=70, grid=True)
    assert study.shape == (2, 3, 40) and len(study["COPc"]) == 240
    study = {k: study.grid(k) for k in study}
    assert study["te"][1, 0, 0] == 0.0 and study["tgo"][0, 2, 0] == 40.0
    assert study["pg"][0, 0, 39] == 119.0 and (study["etais"] == 70).all()
    row = frostline.cycle("one-stage", te=0, tgo=40, pg=119, etais=70)
    assert study["COPc"][1, 2, 39] == row.results["COPc"]


def test_threads_change_nothing_but_the_time():
    pg = np.arange(50.0, 200.0, 0.05)  # valid and refused rows, several blocks per thread
    one = frostline.sweep("ejector", pg=pg, tgo=33, threads=1)
    two = frostline.sweep("ejector", pg=pg, tgo=33, threads=2)
    assert one.keys() == two.keys()
    for key in one:
        np.testing.assert_array_equal(one[key], two[key])


def test_a_study_in_memory_freed_by_another_holds_only_its_own_rows():
    # Columns of the same size take the memory the freed study left, with its numbers in it.
    pg = np.arange(50.0, 200.0, 0.25)
    first = frostline.sweep("one-stage", pg=np.full(pg.shape, 100.0), tgo=45)  # all valid
    expected = {k: v.copy() for k, v in frostline.sweep("one-stage", pg=pg, tgo=45).items()}
    assert (expected["reason"] != "").sum() > 50
    del first
    again = frostline.sweep("one-stage", pg=pg, tgo=45)
    for key in expected:
        np.testing.assert_array_equal(again[key], expected[key])


def test_chunks_over_an_executor_come_back_in_order():
    pg = np.arange(60.0, 140.0, 0.25)
    in_process = frostline.sweep("one-stage", pg=pg, te=-5)
    with ThreadPoolExecutor(3) as pool:
        chunked = frostline.sweep("one-stage", pg=pg, te=-5, executor=pool, chunk_size=17)
    for key in in_process:
        np.testing.assert_array_equal(in_process[key], chunked[key])


def test_a_dask_cluster_gives_the_sweep_computed_in_process(dask_client):
    te, pg = np.linspace(-20, 10, 7), np.arange(70.0, 130.0, 0.5)
    in_process = frostline.sweep("ejector", te=te, pg=pg, grid=True)
    remote = frostline.sweep("ejector", te=te, pg=pg, grid=True,
                             executor=dask_client.get_executor(), chunk_size=100)
    assert remote.shape == (7, 120) and remote["COPc"].shape == (840,)
    for key in in_process:
        np.testing.assert_array_equal(in_process[key], remote[key])


def test_controlled_gives_the_correlations_pressure_per_row():
    study = frostline.sweep("one-stage", tgo=np.array([30.0, 35.0]), controlled=True)
    for tgo, pg in zip(study["tgo"], study["pg"]):
        one = frostline.cycle("one-stage", tgo=tgo, controlled=True)
        assert pg * 1e5 == one.parameters["pg"]


def test_a_study_becomes_a_data_frame():
    pandas = pytest.importorskip("pandas")
    frame = frostline.sweep("one-stage", te=np.array([-10.0, 0.0]), pg=np.arange(80, 90, 1.0),
                            grid=True).to_pandas()
    assert isinstance(frame, pandas.DataFrame) and len(frame) == 20
    assert frame["te"].tolist() == [-10.0] * 10 + [0.0] * 10


BEST = re.compile(r"# best pg = (\S+) bar, COPc = (\S+)")
CORRELATION = re.compile(r"# OptimalHighPressure pg = (\S+) bar at tgo = \S+ degC, COPc = (\S+)")


def test_the_best_pressure_is_the_tools_best(tool):
    tgo = np.array([25.0, 35.0, 45.0])
    best = frostline.optimal_pressure("one-stage", tgo=tgo, te=-5, pg_from=60, pg_to=140)
    for i, t in enumerate(tgo):
        text = tool("sweep", "one-stage", "--vary", "pg=60:140:1", "--tgo", str(t), "--te", "-5",
                    "--best")
        pg, copc = map(float, BEST.search(text).groups())
        pg_rule, copc_rule = map(float, CORRELATION.search(text).groups())
        assert (best["pg"][i], best["COPc"][i]) == (pg, copc)
        assert best["pg_correlation"][i] == pytest.approx(pg_rule, abs=0.005)
        assert best["COPc_correlation"][i] == copc_rule
        assert best["COPc"][i] >= best["COPc_correlation"][i]  # the rule misses by a little
    assert not best["at_end"].any() and (best["reason"] == "").all()


def test_no_best_pressure_names_why():
    best = frostline.optimal_pressure("one-stage", te=15, tgo=0, pg_from=50, pg_to=52)
    assert np.isnan(best["pg"]) and np.isnan(best["COPc"])
    assert best["reason"][0].startswith("no valid cycle at any high pressure from 50 to 52 bar")
    with pytest.raises(ValueError, match="pg is what optimal_pressure finds"):
        frostline.optimal_pressure("one-stage", pg=90)


@pytest.mark.parametrize("threads, message", [(0, "from 1"), (2.5, "from 1"), (257, "1 to 256")])
def test_threads_are_counted_as_the_tool_counts_them(threads, message):
    with pytest.raises(ValueError, match=message):
        frostline.sweep("one-stage", pg=np.arange(80.0, 90.0), threads=threads)
