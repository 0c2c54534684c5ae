(import 'style.libsonnet').family(import 'goods.libsonnet')
